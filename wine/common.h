#pragma once

#include "kit/base/win32.h"

#include <cmath>
#include <cstddef>
#include <span>

#include <mfapi.h>
#include <mferror.h>
#include <mfidl.h>
#include <mfreadwrite.h>

/// Returns a failed HRESULT to the caller.
#define RETURN_IF_FAILED(expression)                                                                                   \
    do {                                                                                                               \
        if (const HRESULT checked_code = (expression); FAILED(checked_code))                                           \
            return checked_code;                                                                                       \
    } while (false)

namespace stillreel::wine {

inline constexpr double TICKS_PER_SECOND = 1e7;

inline double to_seconds(LONGLONG ticks) {
    return ticks / TICKS_PER_SECOND;
}

inline LONGLONG to_ticks(double seconds) {
    return std::llround(seconds * TICKS_PER_SECOND);
}

/// The bytes of a media buffer, until the end of the scope. Empty when it cannot be locked.
class LockedBuffer {
public:
    explicit LockedBuffer(IMFMediaBuffer& buffer) : buffer_(buffer) { buffer_.Lock(&data_, nullptr, &length_); }
    ~LockedBuffer() { buffer_.Unlock(); }
    LockedBuffer(const LockedBuffer&) = delete;
    LockedBuffer& operator=(const LockedBuffer&) = delete;

    template <class T>
    std::span<T> as() const {
        return {reinterpret_cast<T*>(data_), length_ / sizeof(T)};
    }

private:
    IMFMediaBuffer& buffer_;
    BYTE* data_ = nullptr;
    DWORD length_ = 0;
};

/// Makes a stream of a reader give `subtype`, and leaves the rest of its format as the file has it.
inline HRESULT choose_subtype(IMFSourceReader& reader, DWORD stream, REFGUID subtype) {
    ComPtr<IMFMediaType> type;
    for (DWORD index = 0; SUCCEEDED(reader.GetNativeMediaType(stream, index, &type)); ++index) {
        if (GUID offered; SUCCEEDED(type->GetGUID(MF_MT_SUBTYPE, &offered)) && offered == subtype)
            return reader.SetCurrentMediaType(stream, nullptr, type.Get());
    }
    return MF_E_INVALIDMEDIATYPE;
}

} // namespace stillreel::wine
