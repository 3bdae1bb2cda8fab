/*
 * Turns spans of text into glyphs with positions. Each character is first looked up as a glyph,
 * then the glyphs are broken into lines and given origins relative to the top left of the text.
 * Wrapped and cut text share both steps; cutting shortens the glyphs in between and places them as
 * a single line.
 */
#include "kit/base/text.h"
#include "kit/gui/painter.h"
#include "kit/gui/window_state.h"

namespace stillreel::gui {
namespace {

constexpr char32_t ELLIPSIS = U'…';

using GlyphIterator = std::vector<Text::Glyph>::iterator;

/// The glyphs of the spans, not placed yet. Control characters other than the line feed count as spaces.
std::vector<Text::Glyph> find_glyphs(Glyphs& glyphs, std::span<const Span> spans) {
    std::vector<Text::Glyph> found;
    for (const Span& span : spans) {
        for (std::string_view rest = span.text; !rest.empty();) {
            const char32_t character = take_character(rest);
            // A line feed becomes a space glyph as well, and only `ends_line` tells it apart.
            found.push_back(glyphs.find(std::max(character, U' '), span.font, span.color));
            found.back().ends_line = character == '\n';
        }
    }
    return found;
}

/// Where the line that starts at `first` ends. It holds at least one glyph, and keeps its trailing spaces.
GlyphIterator find_line_end(GlyphIterator first, GlyphIterator last, float wrap_width) {
    // While this equals `first`, the line has no space to break at. With advances of 10 and a
    // width of 45, "ab cde" overflows at "d" and breaks before "c".
    GlyphIterator word_start = first;
    float width = 0;
    for (GlyphIterator glyph = first; glyph != last; ++glyph) {
        if (glyph->ends_line)
            return glyph + 1;
        width += glyph->advance;
        // A space never causes a break, so trailing spaces may reach past the wrap width.
        if (glyph->character == ' ')
            word_start = glyph + 1;
        else if (width > wrap_width && glyph != first)
            return word_start != first ? word_start : glyph;
    }
    return last;
}

Text place_glyphs(std::vector<Text::Glyph> glyphs, Glyphs::LineMetrics metrics, float wrap_width) {
    Text text{std::move(glyphs)};
    GlyphIterator glyph = text.glyphs.begin();
    // Runs at least once, so empty text is still one line high. A line feed at the very end adds
    // no further line.
    do {
        const GlyphIterator end = find_line_end(glyph, text.glyphs.end(), wrap_width);
        for (float x = 0; glyph != end; ++glyph) {
            glyph->origin = {x, text.size.y + metrics.ascent};
            x += glyph->advance;
            // Spaces at the end of a line widen the text only on the last line.
            if (glyph->character != ' ' || end == text.glyphs.end())
                text.size.x = std::max(text.size.x, x);
        }
        text.size.y += metrics.height;
    } while (glyph != text.glyphs.end());
    return text;
}

} // namespace

Text Painter::layout(std::span<const Span> spans, float wrap_width) const {
    // All lines share the largest ascent and height of the spans, whichever fonts they hold.
    // Without spans both stay zero.
    Glyphs::LineMetrics metrics{};
    for (const Span& span : spans) {
        const Glyphs::LineMetrics own = window_->glyphs.line_metrics(span.font);
        metrics = {std::max(metrics.ascent, own.ascent), std::max(metrics.height, own.height)};
    }
    return place_glyphs(find_glyphs(window_->glyphs, spans), metrics, wrap_width);
}

Text Painter::layout_cut(const Span& span, float max_width) const {
    std::vector<Text::Glyph> glyphs = find_glyphs(window_->glyphs, {&span, 1});
    float width = 0;
    for (Text::Glyph& glyph : glyphs) {
        // A line feed stays in the line as its space glyph.
        glyph.ends_line = false;
        width += glyph.advance;
    }
    if (width > max_width) {
        const Text::Glyph ellipsis = window_->glyphs.find(ELLIPSIS, span.font, span.color);
        // With five glyphs of 10, an ellipsis of 12 and a limit of 45, two glyphs go and 42
        // remains. If nothing fits, the ellipsis stands alone.
        for (; !glyphs.empty() && width + ellipsis.advance > max_width; glyphs.pop_back())
            width -= glyphs.back().advance;
        glyphs.push_back(ellipsis);
    }
    return place_glyphs(std::move(glyphs), window_->glyphs.line_metrics(span.font), NO_WRAP);
}

} // namespace stillreel::gui
