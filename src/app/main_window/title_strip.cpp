/*
 * Paints a translucent strip and centres a file icon and a name in it, with the name cut to the
 * room that is left.
 */
#include "app/main_window/title_strip.h"

#include "app/main_window/chrome.h"
#include "app/main_window/hud_icons.h"

namespace stillreel {

using namespace gui;

void paint_title_strip(const Painter& painter, Rect area, std::string_view name) {
    constexpr float SIDE_ROOM = WINDOW_BUTTON_COUNT * WINDOW_BUTTON_WIDTH;
    constexpr float NARROWEST = 40, ICON_ROOM = 22, ICON_CENTER = 7;
    const Rect strip = top_strip(area);
    painter.rect(strip, 0, {24, 24, 27, 205});

    // The buttons' width is taken off both sides because the title is centred. The floor of 40
    // still leaves 18 for the text.
    const float room = std::max(strip.width() - 2 * SIDE_ROOM, NARROWEST);
    const Text text = painter.layout_cut({name, Font{13}, TOP_STRIP_TEXT}, room - ICON_ROOM);
    const Rect title = strip.align(CENTER, text.size + Vec2{ICON_ROOM, 0});
    paint_video_file_icon(painter, title.at(LEFT_CENTER) + Vec2{ICON_CENTER, 0}, Color::hex(0xC8C8C8));
    painter.text(title.at(RIGHT_CENTER), RIGHT_CENTER, text);
}

} // namespace stillreel
