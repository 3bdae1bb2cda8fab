#pragma once

#include "app/win_shell/pixel_rect.h"
#include "kit/base/win32.h"

#include <optional>
#include <vector>

// Where windows lie on the desktop, in physical pixels.
namespace stillreel {

struct Monitor {
    PixelRect rect;
    /// Without the taskbar.
    PixelRect work_area;
};

/// The nearest one.
std::optional<Monitor> monitor_of(HWND window);
std::optional<Monitor> monitor_of(const RECT& rect);
/// The whole rectangle of each monitor of the desktop.
std::vector<PixelRect> monitor_rects();

/// The work area, less a sliver beside a taskbar that hides itself.
PixelRect maximized_rect(const Monitor& monitor);

/// Pixels per point.
float window_scale(HWND window);
PixelRect window_rect(HWND window);
/// Without raising or activating it.
void place_window(HWND window, PixelRect rect, UINT more_flags = 0);

PixelRect to_pixel_rect(const RECT& rect);
RECT to_win32_rect(const PixelRect& rect);

} // namespace stillreel
