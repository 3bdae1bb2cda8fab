/*
 * Embeds the font files in the program, so that no font needs to be installed, and hands them out
 * by size and weight.
 */
#include "app/design/fonts.h"

namespace stillreel {
namespace {

constexpr unsigned char ONEST_400[] = {
#embed "Onest_400Regular.ttf"
};
constexpr unsigned char ONEST_500[] = {
#embed "Onest_500Medium.ttf"
};
constexpr unsigned char ONEST_600[] = {
#embed "Onest_600SemiBold.ttf"
};
constexpr unsigned char MONO_400[] = {
#embed "IBMPlexMono_400Regular.ttf"
};

} // namespace

void install_fonts(gui::Context& context) {
    context.set_default_face(ONEST_400);
}

gui::Font pick_font(float size, std::uint16_t weight) {
    // The limits lie midway between the faces: 450 still gives the 400 face, 451 the 500 one, and
    // 551 the 600 one.
    if (weight <= 450)
        return {size, ONEST_400};
    if (weight <= 550)
        return {size, ONEST_500};
    return {size, ONEST_600};
}

gui::Font mono_font(float size) {
    return {size, MONO_400};
}

gui::Text layout_ellipsized(const gui::Painter& painter, const gui::Span& text, float max_width) {
    // Also catches a negative width, which a row narrower than its padding would pass.
    constexpr float NARROWEST = 10;
    return painter.layout_cut(text, std::max(max_width, NARROWEST));
}

} // namespace stillreel
