#pragma once

#include "app/win_shell/pixel_rect.h"
#include "kit/gui/window_command.h"

#include <optional>

// The arithmetic that keeps a window's client area in the video's proportions. Ratios are width over height.
namespace stillreel {

struct FrameMetrics {
    PixelRect window_rect;
    /// The window's size less that of its client area.
    PixelSize border;
    PixelSize min_client;
    std::optional<PixelRect> work_area;
};

/// The window at `ratio`, with about the area that it has now and inside the work area.
PixelRect snap_to_aspect(const FrameMetrics& metrics, double ratio);

/// The rectangle that the user drags at `edge`, corrected to `ratio`. The opposite edges stay where they are.
PixelRect correct_dragged_rect(PixelRect dragged, gui::ResizeDirection edge, const FrameMetrics& metrics, double ratio);

/// Moved as little as it takes. Of a rectangle too large, the right and the bottom edge win.
PixelRect shifted_inside(PixelRect rect, PixelRect bounds);

} // namespace stillreel
