/*
 * Turns the key presses of one pass into a list of actions, consuming each key it recognises. The
 * play key is read first, then the arrows through the two arrow helpers, then the other single
 * keys, and last the Ctrl table. New values such as the volume or the mute state are worked out
 * from the view passed in, so nothing is remembered between passes.
 */
#include "app/main_window/shortcuts.h"

namespace stillreel {

using namespace gui;

namespace {

constexpr double LONG_SEEK = 30;
constexpr float VOLUME_STEP = 0.05f;

constexpr std::pair<Key, MenuCommand> CTRL_SHORTCUTS[] = {
    {Key::O, MenuCommand::Open},
    {Key::W, MenuCommand::CloseVideo},
    {Key::Comma, MenuCommand::Settings},
};

std::optional<MenuCommand> next_shortcut_action(Ui& ui) {
    for (const auto& [key, command] : CTRL_SHORTCUTS)
        if (ui.consume_key(key, {.ctrl = true}))
            return command;
    return std::nullopt;
}

// Gives the size of the step without a sign; the caller negates it for Left. Shift or Alt makes it
// 30 seconds, the bare arrow 5.
std::optional<double> seek_step(Ui& ui, Key arrow) {
    if (ui.consume_key(arrow, {.shift = true}) || ui.consume_key(arrow, {.alt = true}))
        return LONG_SEEK;
    return ui.consume_key(arrow) ? std::optional(SHORT_SEEK) : std::nullopt;
}

void read_arrows(Ui& ui, const ConductorView& view, std::vector<UiAction>& actions) {
    // The command carries an absolute volume: at 0.50, Up asks for 0.55.
    if (ui.consume_key(Key::Up))
        actions.push_back(command::SetVolume{view.volume + VOLUME_STEP});
    if (ui.consume_key(Key::Down))
        actions.push_back(command::SetVolume{view.volume - VOLUME_STEP});
    if (const auto step = seek_step(ui, Key::Left))
        actions.push_back(command::SeekBy{-*step});
    if (const auto step = seek_step(ui, Key::Right))
        actions.push_back(command::SeekBy{*step});
}

} // namespace

std::vector<UiAction> read_shortcuts(Ui& ui, const ConductorView& view, bool fullscreen) {
    const bool menu_open = ui.context().any_popup_open();
    std::vector<UiAction> actions;
    if (ui.consume_key(Key::Space))
        actions.push_back(command::TogglePlay{});
    if (!menu_open)
        read_arrows(ui, view, actions);
    if (ui.consume_key(Key::M))
        actions.push_back(command::SetMuted{!view.muted});
    if (ui.consume_key(Key::E))
        actions.push_back(ToggleEndAt{});
    if (ui.consume_key(Key::F) || ui.consume_key(Key::Enter, {.ctrl = true}))
        actions.push_back(SetFullScreen{!fullscreen});
    if (fullscreen && !menu_open && ui.consume_key(Key::Escape))
        actions.push_back(SetFullScreen{false});
    // Ends because every match consumes its key. Several matches in one pass come out in table
    // order, not in the order of pressing.
    while (const auto command = next_shortcut_action(ui))
        actions.push_back(*command);
    return actions;
}

} // namespace stillreel
