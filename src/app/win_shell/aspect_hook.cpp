/*
 * Hooks the main window's procedure to hold its client area at KEPT_ASPECT. set_kept_aspect stores
 * the ratio and posts a message, which makes the hook snap the whole window; during a drag the
 * hook corrects each rectangle that WM_SIZING proposes. Both ways measure the window afresh and
 * leave the arithmetic to the functions of aspect.h.
 */
#include "app/win_shell/aspect_hook.h"

#include "app/win_shell/aspect.h"
#include "app/win_shell/monitor.h"

#include <commctrl.h>

namespace stillreel {
namespace {

constexpr UINT WM_KEEP_ASPECT = 0xC850;
constexpr UINT_PTR SUBCLASS_ID = 0x41535043; // "ASPC"

/// 0 leaves the window free.
float KEPT_ASPECT = 0;
HWND MAIN_WINDOW = nullptr;

std::optional<FrameMetrics> window_frame_metrics(HWND window) {
    RECT outer, client;
    if (!GetWindowRect(window, &outer) || !GetClientRect(window, &client))
        return std::nullopt;
    const PixelRect rect = to_pixel_rect(outer);
    // At a scale of 1.5, 420 by 280 becomes 630 by 420. A scale below 1 counts as 1.
    const gui::Vec2 smallest = MAIN_WINDOW_MIN_SIZE * std::max(window_scale(window), 1.0f);
    // A client rectangle starts at 0, 0, so its right and bottom are its width and height.
    return FrameMetrics{
        .window_rect = rect,
        .border = {rect.width() - static_cast<int>(client.right), rect.height() - static_cast<int>(client.bottom)},
        .min_client = {round_to_pixels(smallest.x), round_to_pixels(smallest.y)},
        .work_area = monitor_of(window).transform([](const Monitor& monitor) { return monitor.work_area; }),
    };
}

void apply_kept_aspect(HWND window) {
    // A maximized or minimized window keeps the rectangle that Windows gave it.
    if (KEPT_ASPECT == 0 || IsZoomed(window) || IsIconic(window))
        return;
    if (const auto metrics = window_frame_metrics(window))
        if (const PixelRect rect = snap_to_aspect(*metrics, KEPT_ASPECT); rect != metrics->window_rect)
            place_window(window, rect);
}

void correct_sizing(HWND window, WPARAM edge, RECT* dragged) {
    using enum gui::ResizeDirection;
    // The order must follow the WMSZ constants, which run from 1 to 8: WMSZ_TOPLEFT is 4, so index
    // 3 holds NorthWest.
    constexpr gui::ResizeDirection FROM_WMSZ_LEFT[] = {West,      East,  North,     NorthWest,
                                                       NorthEast, South, SouthWest, SouthEast};
    // An edge outside this range would read past the table.
    if (KEPT_ASPECT == 0 || !dragged || edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT)
        return;
    if (const auto metrics = window_frame_metrics(window))
        *dragged = to_win32_rect(
            correct_dragged_rect(to_pixel_rect(*dragged), FROM_WMSZ_LEFT[edge - WMSZ_LEFT], *metrics, KEPT_ASPECT));
}

LRESULT CALLBACK aspect_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
    if (message == WM_KEEP_ASPECT) {
        apply_kept_aspect(window);
        return 0;
    }
    // The message still goes on to DefSubclassProc, which then sees the corrected rectangle.
    if (message == WM_SIZING)
        correct_sizing(window, wparam, reinterpret_cast<RECT*>(lparam));
    return DefSubclassProc(window, message, wparam, lparam);
}

} // namespace

bool install_aspect_hook(HWND main_window) {
    MAIN_WINDOW = main_window;
    return SetWindowSubclass(main_window, aspect_subclass_proc, SUBCLASS_ID, 0);
}

void set_kept_aspect(std::optional<float> ratio) {
    // No ratio, or one that is zero, negative, infinite or not a number, becomes 0, so the
    // arithmetic never divides by such a value.
    KEPT_ASPECT = ratio && *ratio > 0 && std::isfinite(*ratio) ? *ratio : 0;
    if (ratio && MAIN_WINDOW)
        PostMessageW(MAIN_WINDOW, WM_KEEP_ASPECT, 0, 0);
}

} // namespace stillreel
