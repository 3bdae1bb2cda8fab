#pragma once

#include "kit/gui/font.h"

#include <map>

struct ImDrawList;
struct ImFont;
struct ImFontGlyph;

namespace stillreel::gui {

/// The fonts of one library context, which must be current. Internal to this folder.
class Glyphs {
public:
    struct LineMetrics {
        float ascent;
        float height;
    };

    /// Before the first pass of a context, and again whenever one of its values changed.
    void configure(FontFace default_face, float pixels_per_point);

    LineMetrics line_metrics(Font font);
    /// A glyph at the origin (0, 0).
    Text::Glyph find(char32_t character, Font font, Color color);
    /// `origin` is in pixels.
    void draw(ImDrawList& list, const Text::Glyph& glyph, Vec2 origin, std::uint32_t color);

private:
    /// The heights are in ems.
    struct Loaded {
        ImFont* font = nullptr;
        float ascent = 0;
        float height = 0;
    };

    struct Baked {
        const ImFontGlyph& glyph;
        float baseline;
    };

    const Loaded& load(FontFace face);
    bool holds(FontFace face, char32_t character);
    FontFace usable_face(Font font);
    FontFace face_with(char32_t character, Font font);
    Baked bake(FontFace face, float size, char32_t character);

    std::map<const unsigned char*, Loaded> loaded_;
    FontFace default_face_;
    float pixels_per_point_ = 1;
};

} // namespace stillreel::gui
