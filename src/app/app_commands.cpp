#include "app/app.h"

#include "app/design/file_dialog.h"
#include "app/main_window/actual_size.h"
#include "app/quit/quit.h"
#include "app/update/insert_near.h"
#include "core/paths.h"
#include "kit/base/overloaded.h"
#include "kit/i18n/translate.h"

namespace stillreel {

void App::carry_out(const Pass& pass, const UiAction& action) {
    const Overloaded effects{
        [&](const ConductorCommand& command) { conductor_.commands.send(command); },
        [&](ToggleEndAt) { toggle_end_at(content_.end_at, pass.view, wall_clock_now().secs); },
        [&](SetFullScreen full) { pass.host.send_window_command(gui::window_command::Fullscreen{full.on}); },
        [&](MenuCommand command) { handle_menu_command(command); },
        [&](ActualSize) { request_actual_size(pass.host, pass.view, pass.ui.input().pixels_per_point); },
        [&](const OpenRecent& entry) { open_recent(entry.path, pass.ui.input().time); },
        [&](ClearRecent) {
            recent_.clear();
            store_recent();
        },
        [&](const OpenLink& link) { pass.ui.open_url(link.url); },
    };
    std::visit(effects, action);
}

void App::handle_menu_command(MenuCommand command) {
    switch (command) {
    case MenuCommand::Open:
        if (const auto path = pick_video_file(translate("Open")))
            open_path(*path);
        break;
    case MenuCommand::CloseVideo:
        if (conductor_.view->load().idle())
            quit_through_installer();
        conductor_.commands.send(command::CloseVideo{});
        break;
    case MenuCommand::Settings: settings_window_.open(); break;
    case MenuCommand::About:
        if (std::exchange(about_open_, true))
            about_window_.bring_to_front();
        break;
    case MenuCommand::Quit:
    case MenuCommand::Exit: quit_through_installer();
    }
}

void App::open_path(const std::filesystem::path& path) {
    remember_recent(path);
    conductor_.commands.send(command::Open{path});
}

void App::open_recent(const std::filesystem::path& path, Instant now) {
    if (!keep_existing_recent({path}).empty())
        return open_path(path);
    forget_recent(recent_, path);
    store_recent();
    content_.notice.post(translate_fill("File not found: {}", display_name(path)), now);
}

void App::remember_recent(const std::filesystem::path& path) {
    push_recent(recent_, path);
    store_recent();
}

/// After every change of the list. When the save fails, the list in memory keeps the change.
void App::store_recent() {
    static_cast<void>(save_recent(recent_, settings_file_.data_dir));
    recent_shown_ = keep_existing_recent(recent_);
}

bool App::insert_is_near(const ConductorView& view) const {
    return insert_near(view.insert_active, settings_.inserts, wall_clock_now());
}

void App::quit_through_installer() {
    updater_.install_update_on_quit(insert_is_near(conductor_.view->load()), conductor_.commands);
    quit_process(0);
}

void App::quit_on_close_command() {
    conductor_.commands.send(command::Quit{});
    quit_process(0);
}

} // namespace stillreel
