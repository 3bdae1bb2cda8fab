#include "kit/gui/glyphs.h"

#include <cmath>

#include <imgui.h>

// The library keeps its own copy private, and tells nothing of a font's em.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <imstb_truetype.h>

namespace stillreel::gui {
namespace {

/// The library rounds a font's size to whole units. Asking for a size this many times larger, at a density this many
/// times lower, gives the same glyphs at fractional sizes.
constexpr float UNITS_PER_PIXEL = 4;

/// Between them, these fonts of Windows hold the scripts that file names come in.
constexpr std::string_view FALLBACK_FILES[] = {
    "segoeui.ttf", "seguisym.ttf", "msyh.ttc",   "YuGothR.ttc", "malgun.ttf",  "msjh.ttc",     "Nirmala.ttf",
    "Nirmala.ttc", "LeelawUI.ttf", "ebrima.ttf", "gadugi.ttf",  "mmrtext.ttf", "seguiemj.ttf",
};

/// The library copies a font that it does not own, which would read tens of megabytes of mapped files for one rare
/// character. So it is given the bytes, and then told not to free them. It would free a face that it cannot parse.
ImFont* lend_to_library(FontFace face) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFont* font = atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(face.data()), static_cast<int>(face.size()));
    atlas.Sources.back().FontDataOwnedByAtlas = false;
    return font;
}

} // namespace

void Glyphs::configure(FontFace default_face, float pixels_per_point) {
    default_face_ = default_face;
    pixels_per_point_ = pixels_per_point;
    load(default_face);
}

const Glyphs::Loaded& Glyphs::load(FontFace face) {
    const auto [entry, is_new] = loaded_.try_emplace(face.data());
    Loaded& loaded = entry->second;
    if (!is_new || face.empty())
        return loaded;

    stbtt_fontinfo info;
    const int offset = stbtt_GetFontOffsetForIndex(face.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, face.data(), offset))
        return loaded;
    int ascent = 0, descent = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, nullptr);
    const float ems_per_unit = stbtt_ScaleForMappingEmToPixels(&info, 1);
    loaded.ascent = static_cast<float>(ascent) * ems_per_unit;
    loaded.height = static_cast<float>(ascent - descent) * ems_per_unit;

    loaded.font = lend_to_library(face);
    return loaded;
}

bool Glyphs::holds(FontFace face, char32_t character) {
    ImFont* font = load(face).font;
    return font && font->IsGlyphInFont(character);
}

FontFace Glyphs::usable_face(Font font) {
    return load(font.face).font ? font.face : default_face_;
}

FontFace Glyphs::face_with(char32_t character, Font font) {
    for (const FontFace face : {font.face, default_face_})
        if (holds(face, character))
            return face;
    for (const std::string_view file : FALLBACK_FILES)
        if (const FontFace face = system_font(file); holds(face, character))
            return face;
    return usable_face(font);
}

Glyphs::Baked Glyphs::bake(FontFace face, float size, char32_t character) {
    const Loaded& loaded = load(face);
    const float line_height = size * loaded.height * pixels_per_point_;
    ImFontBaked* baked = loaded.font->GetFontBaked(line_height * UNITS_PER_PIXEL, 1 / UNITS_PER_PIXEL);
    return {*baked->FindGlyph(character), std::round(baked->Ascent)};
}

Glyphs::LineMetrics Glyphs::line_metrics(Font font) {
    const Loaded& loaded = load(usable_face(font));
    return {loaded.ascent * font.size, loaded.height * font.size};
}

Text::Glyph Glyphs::find(char32_t character, Font font, Color color) {
    const FontFace face = face_with(character, font);
    const float advance = bake(face, font.size, character).glyph.AdvanceX / UNITS_PER_PIXEL / pixels_per_point_;
    return {character, face, font.size, color, {}, advance};
}

void Glyphs::draw(ImDrawList& list, const Text::Glyph& placed, Vec2 origin, std::uint32_t color) {
    const auto [glyph, baseline] = bake(placed.face, placed.size, placed.character);
    if (!glyph.Visible)
        return;
    // Glyphs are oversampled across but not upward, so only the baseline has to meet a pixel.
    const auto corner = [&](float x, float y) {
        return ImVec2(origin.x + x / UNITS_PER_PIXEL, std::round(origin.y) + (y - baseline) / UNITS_PER_PIXEL);
    };
    list.PrimReserve(6, 4);
    list.PrimRectUV(corner(glyph.X0, glyph.Y0), corner(glyph.X1, glyph.Y1), {glyph.U0, glyph.V0}, {glyph.U1, glyph.V1},
                    color);
}

} // namespace stillreel::gui
