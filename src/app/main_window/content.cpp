/*
 * Runs one pass of the main window: paints its layers from the pictures up to the menus and turns
 * input into commands. ContentState lives on between passes, ContentFrame brings the view, the
 * host and the command channel, and ContentResult carries a menu pick back to the caller. The
 * order in show_content matters, since the HUD's alpha decides whether the chrome is shown, and
 * the chrome and borders decide the zone of a click.
 */
#include "app/main_window/content.h"

#include "app/main_window/actual_size.h"
#include "app/main_window/chrome.h"
#include "app/main_window/context_menu.h"
#include "app/main_window/file_menu.h"
#include "app/main_window/start_screen.h"
#include "app/stats/stats.h"

namespace stillreel {

using namespace gui;

namespace {

void report_target_size(const Ui& ui, ContentState& state, const ContentFrame& frame) {
    // A whole number of pixels that went through points may have come back a hair short.
    const auto pixels = [&](float points) {
        // Without the addition, 1279.998 would be cut to 1279. The lower bound keeps a negative
        // size from being cast to an unsigned number.
        return static_cast<std::uint64_t>(std::max(points * ui.input().pixels_per_point + 0.01f, 0.0f));
    };
    const command::SetTargetSize size{pixels(ui.rect().width()), pixels(ui.rect().height())};
    record_stats(stats_event::WindowSize{size.width, size.height});
    // Sent only when it changed. A width of zero is neither sent nor remembered, so a window that
    // comes back at its old size sends nothing.
    if (size.width != 0 && std::exchange(state.sent_target_size, size) != size)
        frame.commands.send(size);
}

void show_overlay(Ui& ui, ContentState& state, const ContentFrame& frame, ContentResult& result) {
    // Read before show_hud, which may end the scrub in this pass: its last commands have to get
    // through as well.
    const bool was_scrubbing = state.hud.scrub.has_value();
    const HudResult hud = show_hud(ui, state.hud, state.end_at, {frame.view, frame.clock, state.file_menu_open});
    state.hud_alpha = hud.alpha;
    result.hide_pointer = hud.hide_pointer;
    // A scrub pressed off the banner follows the pointer over it, and ends where that is released.
    const bool scrubbing = (was_scrubbing || state.hud.scrub) && !state.press.over_banner;
    // The HUD is painted over the banner all the same, and only what it asks for is dropped.
    if (frame.over_banner && !scrubbing)
        return;
    for (const ConductorCommand& command : hud.commands)
        frame.commands.send(command);
    if (hud.open_settings)
        result.pick = MenuCommand::Settings;
}

/// Gives the File menu's pick, but for Exit, which acts as the close button does.
std::optional<UiAction> show_chrome(Ui& ui, ContentState& state, const ContentFrame& frame) {
    // Both ways to close meet in this one command, so the Exit pick is cleared below and is not
    // reported a second time.
    auto command = show_window_buttons(ui, ui.rect(), state.hud_alpha, frame.host.window_info().maximized);
    MenuBarResult menu = menu_bar(ui, ui.rect(), state.hud_alpha, frame.recent);
    state.file_menu_open = menu.menu_shown;
    if (menu.pick == UiAction(MenuCommand::Exit)) {
        command = window_command::Close{};
        menu.pick.reset();
    }
    if (command && !frame.over_banner)
        frame.host.send_window_command(*command);
    return menu.pick;
}

/// Whether the pointer is on one.
bool handle_resize_borders(Ui& ui, const ContentFrame& frame) {
    const WindowInfo window = frame.host.window_info();
    // An open menu may reach to the edge, with its scroll bar on the border.
    if (window.fullscreen || window.maximized || !ui.pointer().position || ui.context().any_popup_open())
        return false;
    const auto direction = resize_border_at(ui.rect(), *ui.pointer().position);
    if (!direction)
        return false;
    // The cursor changes over the banner too, but a resize does not start there.
    ui.set_cursor(resize_cursor(*direction));
    if (ui.pointer().pressed(Button::Primary) && !frame.over_banner)
        frame.host.send_window_command(window_command::BeginResize{*direction});
    return true;
}

void carry_out(ClickAction action, const Ui& ui, const ContentFrame& frame) {
    switch (action) {
    case ClickAction::TogglePlay: frame.commands.send(command::TogglePlay{}); break;
    case ClickAction::ActualSize: request_actual_size(frame.host, frame.view, ui.input().pixels_per_point); break;
    case ClickAction::ToggleMaximized:
        frame.host.send_window_command(window_command::Maximized{!frame.host.window_info().maximized});
        break;
    }
}

/// `zone` is that of a press in this pass.
void handle_clicks(Ui& ui, ClickLogic& clicks, const Response& picture, ClickZone zone, const ContentFrame& frame) {
    // Begin and finish run in every pass, with or without a pointer event, because a waiting click
    // falls due by time alone.
    clicks.begin(frame.host.take_clicks(), frame.host.double_click_time());
    if (const auto& event = ui.pointer().event; event && event->button == Button::Primary)
        event->pressed ? clicks.press(zone, event->at) : clicks.release(picture.clicked);
    for (const ClickAction action : clicks.finish(ui.input().time))
        carry_out(action, ui, frame);
    // Without input there might be no pass when the single click is due, so one is asked for. The
    // wait is above zero, as finish has already taken a deadline that was reached.
    if (const auto deadline = clicks.toggle_deadline())
        ui.request_repaint(*deadline - ui.input().time);
}

} // namespace

ContentResult show_content(Ui& ui, ContentState& state, const ContentFrame& frame) {
    const Rect area = ui.rect();
    const bool pressed = ui.pointer().pressed(Button::Primary);
    // Kept from the press on, because a later drag or scrub depends on where it began and not on
    // where the pointer is now.
    if (pressed)
        state.press.over_banner = frame.over_banner;
    ContentResult result;
    // An empty pick leaves an earlier one in place, and a later one replaces it, so the context
    // menu at the end has the last word.
    const auto take = [&](std::optional<UiAction> pick) {
        if (pick && !frame.over_banner)
            result.pick = std::move(pick);
    };
    state.pictures.sync(ui.context(), frame.view, frame.hooks);
    report_target_size(ui, state, frame);

    const Response picture = ui.interact(Id("picture"), area, Sense::PointerOnly);
    // Read before the layers below run, as they may close a popup or the end_at panel on this very
    // press, which would then pass for a click on the video.
    const bool presses_blocked = ui.context().any_popup_open() || frame.over_banner || state.end_at.open;

    if (frame.view.idle())
        take(show_start_screen(ui, area, frame.recent_shown));
    state.pictures.paint(ui.painter(), area, frame.view.insert_alpha, frame.insert_fit, frame.hooks);
    show_overlay(ui, state, frame, result);

    const bool fullscreen = frame.host.window_info().fullscreen;
    const bool chrome_shown = state.hud_alpha > 0 && !fullscreen;
    // Cleared only after show_overlay has read the value of the pass before. show_chrome sets it
    // again if it runs, so a hidden chrome cannot leave it true.
    state.file_menu_open = false;
    if (chrome_shown)
        take(show_chrome(ui, state, frame));
    const bool on_border = handle_resize_borders(ui, frame);
    if (pressed)
        state.press.on_border = on_border;
    show_notice(ui, area, state.notice, frame.view.error);

    // By the time a press counts as a drag, the pointer may have reached a border that the press lay beside.
    if (picture.drag_started && !state.press.on_border && !frame.over_banner)
        frame.host.send_window_command(window_command::StartDrag{});
    // The border wins over the strip where they overlap, at the top edge. Blocked presses are
    // still passed on as Ignored, so that ClickLogic takes their records off its queue.
    const ClickZone zone = presses_blocked || on_border                           ? ClickZone::Ignored
                           : chrome_shown && ui.pointer().within(top_strip(area)) ? ClickZone::TopStrip
                                                                                  : ClickZone::Video;
    handle_clicks(ui, state.clicks, picture, zone, frame);
    take(video_context_menu(ui, picture, frame.view, fullscreen));
    return result;
}

} // namespace stillreel
