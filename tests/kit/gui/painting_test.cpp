/*
 * Checks what the painter produces: line breaks and ellipses in laid-out text, the colours of
 * vertices, and the texture updates that a renderer has to apply. Constructing a driver runs its
 * body once, so the first two tests need no explicit frame.
 */
#include "support/gui_driver.h"

#include "kit/base/text.h"

#include <gmock/gmock.h>

#include <set>

namespace stillreel::gui {
namespace {

/// The characters of a text, with "|" where a line starts.
std::string lines_of(const Text& text) {
    std::string lines;
    for (const Text::Glyph& glyph : text.glyphs) {
        // A glyph at x 0 begins a line, so the bars show the breaks that the layout chose and not
        // those in the source text.
        if (glyph.origin.x == 0)
            lines += '|';
        append_character(lines, glyph.character);
    }
    return lines;
}

TEST(Text, WrapsBetweenWordsAndCutsWithAnEllipsis) {
    GuiDriver([](Ui& ui) {
        const Painter& painter = ui.painter();
        const Font font{14};
        // The extra point keeps rounding from breaking a line that should just fit.
        const float width = painter.measure("один два", font).x + 1;
        EXPECT_EQ(lines_of(painter.layout({"один два три", font}, width)), "|один два |три");
        EXPECT_EQ(lines_of(painter.layout({"a\nb", font})), "|a |b");
        // A width below that of any character still puts one on each line, so the layout makes
        // progress.
        EXPECT_EQ(lines_of(painter.layout({"abc", font}, 1)), "|a|b|c");
        EXPECT_EQ(lines_of(painter.layout_cut({"один два", font}, width)), "|один два");
        const Text cut = painter.layout_cut({"один два три", font}, width);
        EXPECT_THAT(lines_of(cut), testing::EndsWith("…"));
        EXPECT_LE(cut.size.x, width);
        // One line is 1.275 times the font size high, here 17.85, so this also proves that the cut
        // text did not wrap.
        EXPECT_NEAR(cut.size.y, 14 * 1.275, 0.01);
    });
}

TEST(Painting, NoVertexGlows) {
    GuiDriver driver([](Ui& ui) {
        ui.painter().faded(0.5f).rect({10, 10, 90, 90}, 12, Color::white(), {1, Color::white(46)});
        ui.painter().text({0, 0}, LEFT_TOP, "A", Font{14}, Color::white(128));
    });
    ASSERT_FALSE(driver.output.drawing.vertices.empty());
    // Only white is painted, at several strengths, so a vertex must equal white of its own alpha.
    // Fading or edge smoothing that let colour and alpha get out of step would break this.
    for (const Vertex& vertex : driver.output.drawing.vertices)
        ASSERT_EQ(vertex.color, Color::white(vertex.color.a));
}

// The font grows by one point in every frame, so new glyphs keep filling the atlas until it has to
// be replaced.
TEST(Painting, EveryMeshFindsItsTextureThoughFramesGoUnpaintedAndTheAtlasGrows) {
    float size = 10;
    GuiDriver driver([&](Ui& ui) {
        ui.painter().text({0, 0}, LEFT_TOP, "Швидка бура лисиця jumps over the lazy dog", Font{size}, Color::white());
    });
    std::set<TextureId> uploaded;
    std::size_t freed = 0;
    for (int frame = 1; frame <= 60; ++frame, ++size) {
        driver.frame();
        // Two frames of three go unpainted; their texture changes must pile up in the context
        // until the next painted frame takes them.
        if (frame % 3 != 0)
            continue;
        const TextureChanges changes = std::exchange(driver.context.texture_changes(), {});
        // insert() tells whether the id is new. A new texture must come whole, without an offset,
        // and a known one only as a patch with an offset, so the two flags must differ.
        for (const TextureUpload& upload : changes.set)
            ASSERT_NE(uploaded.insert(upload.id).second, upload.offset.has_value());
        for (const Primitive& primitive : driver.output.drawing.primitives)
            ASSERT_TRUE(uploaded.contains(std::get<Mesh>(primitive.content).texture));
        // Freed textures are dropped only after the primitives were checked, because this frame's
        // drawing may still use them.
        for (const TextureId id : changes.free)
            freed += uploaded.erase(id);
    }
    // Without a freed texture the atlas was not replaced during the run, and the test would have
    // missed its case.
    EXPECT_GT(freed, 0u);
}

} // namespace
} // namespace stillreel::gui
