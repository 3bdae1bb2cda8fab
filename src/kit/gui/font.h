#pragma once

#include "kit/gui/color.h"
#include "kit/gui/geometry.h"

#include <span>
#include <string_view>
#include <vector>

namespace stillreel::gui {

/// The bytes of a TrueType font, which live as long as the process. Empty stands for the context's default face.
using FontFace = std::span<const unsigned char>;

/// A character that the face lacks comes from the default face, or else from the system's fonts.
struct Font {
    /// The size of the em.
    float size;
    FontFace face = {};
};

/// A file of the system's font folder, mapped for good. Empty when there is none.
FontFace system_font(std::string_view file_name);

/// A piece of a text with a look of its own.
struct Span {
    std::string_view text;
    Font font;
    Color color;
};

/// A text laid out for the current pass by a `Painter`.
struct Text {
    struct Glyph {
        char32_t character;
        FontFace face;
        float size;
        Color color;
        /// From the text's top-left corner to the glyph's origin on the baseline.
        Vec2 origin;
        float advance;
        bool ends_line = false;
    };

    std::vector<Glyph> glyphs;
    Vec2 size;
};

} // namespace stillreel::gui
