#include "app/main_window/video_pictures.h"

namespace stillreel {

using namespace gui;

namespace {

Rect fit_picture(Vec2 size, Rect area, InsertFit fit) {
    if (size.x == 0 || size.y == 0)
        return area;
    const float across = area.width() / size.x, down = area.height() / size.y;
    if (fit == InsertFit::Fill)
        return area.align(CENTER, size * std::max(across, down));
    // Rounding must not push a fitted picture out of the area, where it would count as cropped.
    return area.align(CENTER, size * std::min(across, down)).intersection(area);
}

/// Hides the main video wherever the insert does not.
void paint_bars_around(const Painter& painter, Rect picture, Rect area, float alpha) {
    const Rect hole = picture.intersection(area);
    for (const Rect bar : {Rect{area.left, area.top, area.right, hole.top},
                           {area.left, hole.bottom, area.right, area.bottom},
                           {area.left, hole.top, hole.left, hole.bottom},
                           {hole.right, hole.top, area.right, hole.bottom}})
        painter.rect(bar, 0, Color::black().faded(alpha));
}

} // namespace

void VideoPictures::sync(Context& context, const ConductorView& view, const VideoHooks& hooks) {
    // A file without video never brings the picture that would replace that of the file before it.
    if (!view.main || (!view.main->picture && view.main->video_size == VideoSize()))
        main_picture = {};
    else
        sync_picture_texture(main_picture, context, {view.main->picture_serial, view.main->picture}, hooks);

    if (view.insert && view.insert->picture)
        sync_picture_texture(insert_picture, context, {view.insert->picture_serial, view.insert->picture}, hooks);
    else if (!view.insert_active)
        insert_picture = {};
}

void VideoPictures::paint(const Painter& painter, Rect area, float insert_alpha, InsertFit insert_fit,
                          const VideoHooks& hooks) const {
    if (const auto size = main_picture.size())
        paint_picture(main_picture, painter, hooks, {fit_picture(*size, area, InsertFit::Fit), painter.clip()});

    if (const auto size = insert_picture.size(); size && insert_alpha > 0) {
        const Rect rect = fit_picture(*size, area, insert_fit);
        paint_bars_around(painter, rect, area, insert_alpha);
        paint_picture(insert_picture, painter, hooks, {rect, area, insert_alpha, VideoSlot::Insert});
    }
}

} // namespace stillreel
