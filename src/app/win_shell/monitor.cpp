/*
 * Asks Win32 about monitors and window rectangles and converts between RECT and PixelRect. Monitor
 * lookups go through describe, which gives nothing when the system cannot describe the monitor.
 */
#include "app/win_shell/monitor.h"

#include <bit>

#include <shellapi.h>

namespace stillreel {
namespace {

std::optional<Monitor> describe(HMONITOR monitor) {
    // GetMonitorInfoW fails unless cbSize is set beforehand.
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

std::vector<PixelRect> monitor_rects() {
    std::vector<PixelRect> rects;
    // The lambda captures nothing so that it can serve as a C callback; the vector travels through
    // the LPARAM. TRUE keeps the enumeration going even after a monitor that could not be
    // described.
    const auto add = [](HMONITOR monitor, HDC, LPRECT, LPARAM found) -> BOOL {
        if (const std::optional<Monitor> described = describe(monitor))
            reinterpret_cast<std::vector<PixelRect>*>(found)->push_back(described->rect);
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&rects));
    return rects;
}

PixelRect maximized_rect(const Monitor& monitor) {
    if (monitor.work_area != monitor.rect)
        return monitor.work_area;
    // A window that covers the whole monitor counts as full screen, and the taskbar would never come out.
    const auto gap = [&](UINT edge) {
        constexpr int HIDDEN_BAR_THICKNESS = 2;
        APPBARDATA bar{.cbSize = sizeof bar, .uEdge = edge, .rc = to_win32_rect(monitor.rect)};
        return SHAppBarMessage(ABM_GETAUTOHIDEBAREX, &bar) ? HIDDEN_BAR_THICKNESS : 0;
    };
    const auto [left, top, right, bottom] = monitor.rect;
    // On a monitor of 1920 by 1080 at the origin with a hidden bar at the bottom, this gives 0, 0,
    // 1920, 1078.
    return {left + gap(ABE_LEFT), top + gap(ABE_TOP), right - gap(ABE_RIGHT), bottom - gap(ABE_BOTTOM)};
}

float window_scale(HWND window) {
    const UINT dpi = GetDpiForWindow(window);
    // 144 DPI gives 1.5. GetDpiForWindow returns 0 for an invalid window, which counts as
    // unscaled.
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
    // The cast relies on both types holding left, top, right and bottom in that order; the
    // compiler checks the size but not the order.
    return std::bit_cast<PixelRect>(rect);
}

RECT to_win32_rect(const PixelRect& rect) {
    return std::bit_cast<RECT>(rect);
}

} // namespace stillreel
