/*
 * Computes window rectangles whose client area has a given ratio. The ratio holds for the client
 * area only, so the border is taken off first and added again at the end. The width is settled
 * first, within its limits, and the height follows from it. What sticks out of the work area is
 * then shifted back, and an edge drag may also be shrunk.
 */
#include "app/win_shell/aspect.h"

namespace stillreel {
namespace {

using enum gui::ResizeDirection;

// Within 0 to 100, a span from 50 to 130 gives -30, one from -20 to 80 gives 20, and one already
// inside gives 0.
int shift_inside(int low, int high, int lowest, int highest) {
    return high > highest ? highest - high : std::max(lowest - low, 0);
}

PixelSize client_size(PixelSize outer, const FrameMetrics& metrics) {
    // At least 1 each way, even for a window smaller than its border, so no zero or negative size
    // enters the ratio arithmetic.
    return {std::max(outer.width - metrics.border.width, 1), std::max(outer.height - metrics.border.height, 1)};
}

PixelSize outer_size(int client_width, int client_height, const FrameMetrics& metrics) {
    return {client_width + metrics.border.width, client_height + metrics.border.height};
}

/// `rect` at `size`, with only the edges moved that a drag at `edge` moves.
PixelRect resized_from(PixelRect rect, gui::ResizeDirection edge, PixelSize size) {
    const bool left_moves = edge == West || edge == NorthWest || edge == SouthWest;
    const bool top_moves = edge == North || edge == NorthWest || edge == NorthEast;
    // When a West drag takes the width from 800 to 700, the rectangle moves 100 to the right, and
    // its right edge stays in place.
    return rect.resized(size).moved(left_moves ? rect.width() - size.width : 0,
                                    top_moves ? rect.height() - size.height : 0);
}

/// Dragging one edge also changes the other dimension, which must not leave the work area.
PixelRect limit_edge_drag(PixelRect rect, gui::ResizeDirection edge, const FrameMetrics& metrics, double ratio) {
    const PixelRect work = *metrics.work_area;
    const PixelSize room = client_size(work.size(), metrics);
    if (edge == West || edge == East) {
        // Height is the dimension that follows here. If it is too large, the client takes the full
        // room and the width comes from it: a room 500 high at ratio 2 gives 1000 by 500.
        if (rect.height() > work.height())
            rect = resized_from(rect, edge, outer_size(round_to_pixels(room.height * ratio), room.height, metrics));
        return rect.moved(0, shift_inside(rect.top, rect.bottom, work.top, work.bottom));
    }
    if (rect.width() > work.width())
        rect = resized_from(rect, edge, outer_size(room.width, round_to_pixels(room.width / ratio), metrics));
    return rect.moved(shift_inside(rect.left, rect.right, work.left, work.right), 0);
}

} // namespace

PixelRect shifted_inside(PixelRect rect, PixelRect bounds) {
    return rect.moved(shift_inside(rect.left, rect.right, bounds.left, bounds.right),
                      shift_inside(rect.top, rect.bottom, bounds.top, bounds.bottom));
}

PixelRect snap_to_aspect(const FrameMetrics& metrics, double ratio) {
    const PixelSize client = client_size(metrics.window_rect.size(), metrics);
    // Width times height stays the same while their quotient becomes the ratio: 1000 by 1000 at
    // ratio 4 gives a width of 2000 and so a height of 500.
    double wanted = std::sqrt(ratio * client.width * client.height);
    if (metrics.work_area && !metrics.work_area->empty()) {
        const PixelSize room = client_size(metrics.work_area->size(), metrics);
        wanted = std::min({wanted, 1.0 * room.width, room.height * ratio});
    }
    // The minimum is applied after the work area's limit, so it wins where the two conflict.
    const int width =
        round_to_pixels(std::max({wanted, 1.0 * metrics.min_client.width, metrics.min_client.height * ratio}));
    const PixelRect rect = metrics.window_rect.resized(outer_size(width, round_to_pixels(width / ratio), metrics));
    return metrics.work_area ? shifted_inside(rect, *metrics.work_area) : rect;
}

PixelRect correct_dragged_rect(PixelRect dragged, gui::ResizeDirection edge, const FrameMetrics& metrics,
                               double ratio) {
    const bool sideways = edge == West || edge == East, upright = edge == North || edge == South;
    const PixelSize client = client_size(dragged.size(), metrics);
    // An edge drag follows the dimension that the user moves, a corner the larger of both widths:
    // 800 by 600 at ratio 2 compares 800 with 1200 and becomes 1200 by 600.
    const double wanted = std::max(upright ? 0.0 : client.width, sideways ? 0.0 : client.height * ratio);
    // With this width rounded up, dividing it by the ratio cannot give less than the minimum
    // height.
    const int width = round_to_pixels(
        std::max({wanted, 1.0 * metrics.min_client.width, std::ceil(metrics.min_client.height * ratio)}));
    const PixelRect rect =
        resized_from(dragged, edge, outer_size(width, std::max(round_to_pixels(width / ratio), 1), metrics));
    const bool limited = (sideways || upright) && metrics.work_area && !metrics.work_area->empty();
    return limited ? limit_edge_drag(rect, edge, metrics, ratio) : rect;
}

} // namespace stillreel
