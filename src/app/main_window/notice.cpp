/*
 * Keeps one message on show for five seconds near the top of the area. Posted messages and
 * playback errors share one text and one timer, so a newer one replaces the older and starts the
 * time afresh.
 */
#include "app/main_window/notice.h"

namespace stillreel {

using namespace gui;

namespace {

constexpr Seconds NOTICE_LIFE(5);

void paint_notice(const Painter& painter, Rect area, std::string_view message) {
    constexpr float SIDE_ROOM = 80, NARROWEST = 120, CENTER_FROM_TOP = 56;
    constexpr Vec2 PADDING{16, 10};
    const Text text =
        painter.layout({message, Font{15}, Color::white()}, std::max(area.width() - SIDE_ROOM, NARROWEST));
    Rect box = Rect::anchored(area.at(CENTER_TOP) + Vec2{0, CENTER_FROM_TOP}, CENTER, text.size + PADDING * 2);
    // A long file name in a narrow window would push the first lines out at the top.
    box = box.moved({0, std::max(area.top - box.top, 0.0f)});
    painter.rect(box, 14, {37, 18, 22, 235});
    painter.text(box.center(), CENTER, text);
}

} // namespace

void Notice::post(std::string message, Instant now) {
    text = std::move(message);
    shown_at = now;
}

void show_notice(Ui& ui, Rect area, Notice& notice, const std::optional<PlaybackError>& error) {
    const Instant now = ui.input().time;
    // The exchange records the serial while comparing it, so an error that stays in the input is
    // posted once and cannot keep restarting the timer.
    if (error && std::exchange(notice.error_serial, error->serial) != error->serial)
        notice.post(error->text, now);
    if (now - notice.shown_at > NOTICE_LIFE)
        notice.text.reset();
    if (!notice.text)
        return;
    // Asks for another pass, so that the notice can expire without any input.
    ui.request_repaint(Seconds(0.25));
    paint_notice(ui.painter(), area, *notice.text);
}

} // namespace stillreel
