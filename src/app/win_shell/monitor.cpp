#include "app/win_shell/monitor.h"

#include <bit>

namespace stillreel {
namespace {

std::optional<Monitor> describe(HMONITOR monitor) {
    MONITORINFO info{.cbSize = sizeof info};
    if (!GetMonitorInfoW(monitor, &info))
        return std::nullopt;
    return Monitor{to_pixel_rect(info.rcMonitor), to_pixel_rect(info.rcWork)};
}

} // namespace

std::optional<Monitor> monitor_of(HWND window) {
    return describe(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

std::optional<Monitor> monitor_of(const RECT& rect) {
    return describe(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST));
}

float window_scale(HWND window) {
    const UINT dpi = GetDpiForWindow(window);
    return dpi == 0 ? 1 : static_cast<float>(dpi) / USER_DEFAULT_SCREEN_DPI;
}

PixelRect window_rect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return to_pixel_rect(rect);
}

void place_window(HWND window, PixelRect rect, UINT more_flags) {
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.width(), rect.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | more_flags);
}

PixelRect to_pixel_rect(const RECT& rect) {
    return std::bit_cast<PixelRect>(rect);
}

RECT to_win32_rect(const PixelRect& rect) {
    return std::bit_cast<RECT>(rect);
}

} // namespace stillreel
