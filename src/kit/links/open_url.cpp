/*
 * Lets the Windows shell open an address once it has passed the check.
 */
#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "kit/links/links.h"

#include <shellapi.h>

namespace stillreel {

LinkResult open_url(std::string_view url) {
    constexpr INT_PTR HIGHEST_ERROR_CODE = 32;
    RETURN_IF_ERROR(check_url(url));
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", to_utf16(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // The shell returns no real handle: above 32 means success, anything else is an error code.
    if (reinterpret_cast<INT_PTR>(result) <= HIGHEST_ERROR_CODE)
        return std::unexpected(LinkError{LinkError::Kind::OpenFailed});
    return {};
}

} // namespace stillreel
