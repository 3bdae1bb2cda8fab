/*
 * Translates between ImGui's data and the renderer's. Colours change between straight and
 * premultiplied alpha, and the library's texture requests become uploads and frees with ids from
 * our own counter. The draw lists of a pass are joined into one vertex and one index buffer,
 * scaled from pixels to points, with a primitive for each callback or non-empty command in
 * painting order.
 */
#include "kit/gui/tessellation.h"

#include <bit>
#include <span>

#include <imgui.h>

namespace stillreel::gui {
namespace {

// Fading the opaque colour multiplies the channels by alpha and leaves alpha at its old value.
// White at alpha 128 becomes about 128 in all four channels.
Color from_library_color(ImU32 packed) {
    const auto straight = std::bit_cast<Color>(packed);
    if (straight.a == 255)
        return straight;
    return Color{straight.r, straight.g, straight.b, 255}.faded(straight.a / 255.0f);
}

// Copies a part of the atlas, which must hold one alpha byte per pixel. Premultiplied white has
// its alpha in every channel, so a byte of 128 is written four times.
std::shared_ptr<const RgbaImage> atlas_image(ImTextureData& atlas, int x, int y, int width, int height) {
    auto image = std::make_shared<RgbaImage>(width, height);
    image->pixels.reserve(std::size_t{4} * width * height);
    for (int row = y; row < y + height; ++row)
        for (const std::uint8_t alpha : std::span(static_cast<std::uint8_t*>(atlas.GetPixelsAt(x, row)), width))
            image->pixels.insert(image->pixels.end(), 4, alpha);
    return image;
}

} // namespace

std::uint32_t to_library_color(Color color) {
    // Zero alpha would divide by zero below, and an opaque colour is the same in both forms.
    if (color.a == 0 || color.a == 255)
        return std::bit_cast<ImU32>(color);
    Color straight = color.faded(255.0f / color.a);
    // The fade has scaled alpha up too, so it is put back. Premultiplied red 64 at alpha 128
    // becomes red of about 127, still at alpha 128.
    straight.a = color.a;
    return std::bit_cast<ImU32>(straight);
}

void collect_atlas_changes(TextureChanges& changes) {
    for (ImTextureData* atlas : ImGui::GetPlatformIO().Textures) {
        if (atlas->Status == ImTextureStatus_WantCreate) {
            // The id must be set first, because the upload below reads it back from the atlas.
            atlas->SetTexID(next_texture_id());
            changes.set.push_back({atlas->TexID, std::nullopt, atlas_image(*atlas, 0, 0, atlas->Width, atlas->Height)});
            atlas->SetStatus(ImTextureStatus_OK);
        } else if (atlas->Status == ImTextureStatus_WantUpdates) {
            const ImTextureRect part = atlas->UpdateRect;
            changes.set.push_back({atlas->TexID, TextureUpload::Offset{part.x, part.y},
                                   atlas_image(*atlas, part.x, part.y, part.w, part.h)});
            // Without the new status the library would ask for the same upload again in the next
            // pass.
            atlas->SetStatus(ImTextureStatus_OK);
        } else if (atlas->Status == ImTextureStatus_WantDestroy && atlas->UnusedFrames > 0) {
            // UnusedFrames above zero means that the current draw data no longer refers to the
            // texture. Its id is noted before it is made invalid.
            changes.free.push_back(atlas->TexID);
            atlas->SetTexID(ImTextureID_Invalid);
            atlas->SetStatus(ImTextureStatus_Destroyed);
        }
    }
}

void free_atlas(TextureChanges& changes) {
    // The library's ids and statuses stay as they are, so the context must not draw with these
    // textures afterwards.
    for (const ImTextureData* atlas : ImGui::GetPlatformIO().Textures)
        changes.free.push_back(atlas->TexID);
}

Drawing collect_drawing(float pixels_per_point) {
    Drawing drawing{pixels_per_point};
    // The draw data exists only once ImGui::Render has run for this context.
    const ImDrawData& data = *ImGui::GetDrawData();
    drawing.vertices.reserve(data.TotalVtxCount);
    drawing.indices.reserve(data.TotalIdxCount);
    const auto to_points = [&](float pixels) { return pixels / pixels_per_point; };

    for (const ImDrawList* list : data.CmdLists) {
        const auto base_vertex = static_cast<std::uint32_t>(drawing.vertices.size());
        const auto base_index = static_cast<std::uint32_t>(drawing.indices.size());
        for (const ImDrawVert& vertex : list->VtxBuffer)
            drawing.vertices.push_back({{to_points(vertex.pos.x), to_points(vertex.pos.y)},
                                        {vertex.uv.x, vertex.uv.y},
                                        from_library_color(vertex.col)});
        // The indices stay relative to their own list, and base_vertex makes up for it. If 100
        // vertices came before this list, its index 3 with a zero VtxOffset means vertex 103.
        drawing.indices.insert(drawing.indices.end(), list->IdxBuffer.begin(), list->IdxBuffer.end());

        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 pixels = command.ClipRect;
            const Rect clip{to_points(pixels.x), to_points(pixels.y), to_points(pixels.z), to_points(pixels.w)};
            if (command.UserCallback)
                drawing.primitives.push_back({clip, *static_cast<const PaintCallback*>(command.UserCallbackData)});
            else if (command.ElemCount > 0)
                drawing.primitives.push_back({clip, Mesh{command.GetTexID(), base_index + command.IdxOffset,
                                                         command.ElemCount, base_vertex + command.VtxOffset}});
        }
    }
    return drawing;
}

} // namespace stillreel::gui
