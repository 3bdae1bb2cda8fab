#include "app/win_shell/video_quad.h"

#include "kit/base/overloaded.h"

namespace stillreel {

const EngineFrame* VideoQuad::frame() const {
    const auto* frame = std::get_if<EngineFrame>(picture.get());
    return frame && frame->width > 0 && frame->height > 0 ? frame : nullptr;
}

bool VideoQuadHooks::handles_picture(const Picture& picture) const {
    return std::holds_alternative<EngineFrame>(picture);
}

gui::PaintCallback VideoQuadHooks::make_video_shape(VideoSlot slot, SharedPicture picture,
                                                    const VideoPlacement& placement) const {
    return {placement.rect, VideoQuad{std::move(picture), placement.uv, placement.alpha, slot}};
}

const VideoQuad* video_quad_of(const gui::Primitive& primitive) {
    const auto* callback = std::get_if<gui::PaintCallback>(&primitive.content);
    return callback ? std::any_cast<VideoQuad>(&callback->payload) : nullptr;
}

std::optional<std::int64_t> main_video_stamp(const gui::Drawing& drawing) {
    for (const gui::Primitive& primitive : drawing.primitives)
        if (const VideoQuad* quad = video_quad_of(primitive); quad && quad->slot == VideoSlot::Main && quad->frame())
            return quad->frame()->stamp;
    return std::nullopt;
}

bool same_drawing(const gui::Drawing& a, const gui::Drawing& b) {
    const Overloaded same_content{
        [](const gui::Mesh& one, const gui::Mesh& other) { return one == other; },
        [](const gui::PaintCallback& one, const gui::PaintCallback& other) {
            const auto *quad = std::any_cast<VideoQuad>(&one.payload),
                       *other_quad = std::any_cast<VideoQuad>(&other.payload);
            return one.rect == other.rect && quad && other_quad && *quad == *other_quad;
        },
        [](const auto&, const auto&) { return false; },
    };
    const auto same_primitive = [&](const gui::Primitive& one, const gui::Primitive& other) {
        return one.clip == other.clip && std::visit(same_content, one.content, other.content);
    };
    return a.pixels_per_point == b.pixels_per_point && std::ranges::equal(a.primitives, b.primitives, same_primitive) &&
           a.vertices == b.vertices && a.indices == b.indices;
}

bool shows_only_main_video(const gui::Drawing& drawing) {
    if (drawing.primitives.size() != 1)
        return false;
    const gui::Primitive& primitive = drawing.primitives.front();
    const VideoQuad* quad = video_quad_of(primitive);
    if (!quad || quad->slot != VideoSlot::Main || quad->alpha < 1 || quad->uv != gui::UNIT_RECT || !quad->frame())
        return false;
    const gui::Rect rect = std::get<gui::PaintCallback>(primitive.content).rect;
    return rect.intersection(primitive.clip) == rect;
}

} // namespace stillreel
