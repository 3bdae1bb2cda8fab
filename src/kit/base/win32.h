#pragma once

#include "kit/base/result.h"
#include "kit/base/time.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <windows.h>
#include <wrl/client.h>

namespace stillreel {

using Microsoft::WRL::ComPtr;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

/// The system's message for an error code or an HRESULT.
std::string system_message(DWORD code);

/// The text of a failed platform call.
std::string hresult_error(std::string_view call, HRESULT code);

/// Success, or the `hresult_error` of a failed code.
Result<> check(std::string_view call, HRESULT code);

/// The `hresult_error` of the calling thread's last error.
std::string last_error(std::string_view call);

/// A function of a loaded system module that not every Windows has; null when it is missing.
template <class Function>
Function* find_system_function(const wchar_t* module, const char* name) {
    const HMODULE handle = GetModuleHandleW(module);
    return handle ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(handle, name))) : nullptr;
}

/// A waitable timer that is exact to about a millisecond where the system can do that.
class PreciseTimer {
public:
    PreciseTimer();
    /// The handle is signalled after `delay`. False when there is no timer.
    bool start(Seconds delay) const;
    HANDLE handle() const { return timer_.get(); }

private:
    UniqueHandle timer_;
};

} // namespace stillreel
