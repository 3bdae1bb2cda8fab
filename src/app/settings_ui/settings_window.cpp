/*
 * Shows the settings in a viewport of their own for as long as `settings_open` is set. `clips` is
 * filled before the body draws, since the sections read it, and is dropped after the body has
 * cleared the flag, so the next opening looks for the built-in clip and the thumbnails afresh.
 */
#include "app/settings_ui/settings_window.h"

#include "app/design/palette.h"
#include "app/settings_ui/sections.h"
#include "kit/i18n/translate.h"

namespace stillreel {

using namespace gui;

namespace {

constexpr Vec2 WINDOW_SIZE{780, 640}, WINDOW_MIN_SIZE{620, 380};
constexpr float MARGIN = 24;

bool settings_viewport_body(Ui& ui, SettingsWindow& window, Settings& settings) {
    // Only the flag is cleared here. The rest of the body still draws in this frame and needs
    // `clips` until it returns.
    if (ui.input().close_requested || ui.key_pressed(Key::Escape))
        window.settings_open = false;
    // The exchange spends the request at once; left set, it would ask for the focus again in each
    // frame.
    if (std::exchange(window.wants_focus, false))
        ui.send_window_command(window_command::Focus{});

    ui.painter().rect(ui.rect(), 0, palette_for(ui.dark()).WINDOW_FILL);
    Ui panel = ui.child(ui.rect().grown(-MARGIN));
    bool changed = false;
    panel.scroll_area(Id("sections"), panel.rect().height(), MARGIN,
                      [&](Ui& sections) { changed = settings_sections(sections, window, settings); });
    return changed;
}

} // namespace

bool show_settings_window(Ui& main_ui, SettingsWindow& window, Settings& settings) {
    if (!window.settings_open)
        return false;
    if (!window.clips)
        window.clips.emplace(window.find_builtin_clip());

    const Viewport viewport{
        .id = Id("stillreel-settings"),
        .title = std::string(translate("Settings")),
        .inner_size = WINDOW_SIZE,
        .min_inner_size = WINDOW_MIN_SIZE,
    };
    bool changed = false;
    main_ui.show_viewport(viewport, [&](Ui& ui) { changed |= settings_viewport_body(ui, window, settings); });

    if (!window.settings_open)
        window.clips.reset();
    // It takes another frame for the window to go, and for a new language to show.
    if (changed || !window.settings_open)
        main_ui.request_repaint();
    return changed;
}

} // namespace stillreel
