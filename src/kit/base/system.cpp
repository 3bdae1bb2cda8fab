#include "kit/base/system.h"

#include "kit/base/win32.h"

#include <format>

namespace stillreel {

std::string windows_version_text() {
    // Unlike GetVersionEx, this tells the truth whatever the manifest declares.
    const auto get_version = find_system_function<LONG WINAPI(RTL_OSVERSIONINFOW*)>(L"ntdll.dll", "RtlGetVersion");
    RTL_OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    if (!get_version || get_version(&version) != 0)
        return "Windows";
    return std::format("Windows {}.{}.{}", version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber);
}

} // namespace stillreel
