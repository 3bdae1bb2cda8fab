/*
 * Lays a dark sheet with an outlined, centred prompt over the whole screen rect while files hover,
 * and does nothing otherwise.
 */
#include "app/main_window/drop_hint.h"

#include "app/design/palette.h"
#include "kit/i18n/translate.h"

namespace stillreel {

using namespace gui;

void show_drop_hint(Ui& ui) {
    if (!ui.input().files_hovering)
        return;
    const Rect screen = ui.screen_rect();
    ui.area(
        {Id("drop-hint"), screen.at(LEFT_TOP), LEFT_TOP, screen.width(), {.fill = Color::black(225)}}, [&](Ui& hint) {
            // Taking the full height makes the area cover the screen. The outline stands 12 inside
            // each edge.
            const Rect frame = hint.allocate(screen.height()).grown(-12);
            const Painter& painter = hint.painter();
            painter.outline(frame, 14, {2, DARK_PALETTE.ACCENT});
            painter.text(frame.center(), CENTER,
                         painter.layout({translate("Drop to open"), Font{20}, DARK_PALETTE.TEXT_COLOR}, frame.width()));
        });
}

} // namespace stillreel
