#pragma once

#include "app/conductor/conductor.h"
#include "app/launch/launch_args.h"
#include "app/main_window/content.h"
#include "app/main_window/shortcuts.h"
#include "app/settings_ui/settings_window.h"
#include "app/store/recent.h"
#include "app/update/updater.h"
#include "kit/about/about.h"

namespace stillreel {

/// What the shell lends the application.
struct ShellHandles {
    /// Outlives the application.
    const VideoHooks& picture_hooks;
    std::shared_ptr<DeckFactory> deck_factory;
};

/// The state of the whole interface. It hands each panel its share, and carries out what the user picked there.
/// Main thread only.
class App {
public:
    /// Starts the conductor, and has it open the first file of the command line.
    App(gui::Context& context, LaunchArgs args, ShellHandles handles);

    /// One pass of the main window, and with it of the other windows. It does not return when the user quits.
    void ui(gui::Ui& ui, WindowHost& host);

    /// Tells the conductor, and ends the program without the installer step.
    [[noreturn]] void quit_on_close_command();

private:
    /// What the steps of one pass share.
    struct Pass {
        gui::Ui& ui;
        WindowHost& host;
        const ConductorView view;
    };

    // app_frame.cpp
    void handle_keys(const Pass& pass);
    void show_main_window(const Pass& pass);
    void show_banner(const Pass& pass);

    // app_commands.cpp
    void carry_out(const Pass& pass, const UiAction& action);
    void handle_menu_command(MenuCommand command);
    void open_path(const std::filesystem::path& path);
    void open_recent(const std::filesystem::path& path, Instant now);
    void remember_recent(const std::filesystem::path& path);
    void store_recent();
    bool insert_is_near(const ConductorView& view) const;
    [[noreturn]] void quit_through_installer();

    // window_sync.cpp
    void sync_windows(const Pass& pass);
    void sync_title(const Pass& pass);
    void apply_settings();
    void sync_proportions(const Pass& pass);

    const VideoHooks& picture_hooks_;
    ConductorLink conductor_;
    SettingsFile settings_file_;
    Settings settings_;
    bool last_save_failed_ = false;

    RecentFiles recent_;
    /// Those of `recent_` that exist.
    RecentFiles recent_shown_;
    bool start_screen_shown_ = false;

    ContentState content_;
    SettingsWindow settings_window_;
    AboutWindow about_window_;
    bool about_open_ = false;

    /// What the shell was last told.
    std::string title_;
    std::optional<float> sent_aspect_;

    Updater updater_;
    /// Where the update banner was in the previous pass.
    std::optional<gui::Rect> banner_rect_;
};

} // namespace stillreel
