#pragma once

#include "app/settings_ui/thumbnails.h"
#include "core/settings.h"

namespace stillreel {

/// The settings window's state, and what it needs of the system. Main thread only.
struct SettingsWindow {
    using ClipPath = std::optional<std::filesystem::path>;

    ThumbReader thumb_reader;
    /// Shows the file dialog and waits for it.
    std::function<ClipPath(std::string_view title)> pick_video_file;
    std::function<ClipPath()> find_builtin_clip;

    bool settings_open = false;
    bool wants_focus = false;

    /// What the window has learnt of the disk since it opened.
    struct Clips {
        ClipPath builtin_clip;
        Thumbnails thumbnails;
    };
    std::optional<Clips> clips;

    /// A window that is open already may be hidden behind another, so it comes to the front.
    void open() { wants_focus = std::exchange(settings_open, true); }
};

/// Shows the window while it is open, and lets the user edit `settings` in it. True when a control was used, even
/// to pick what was there before.
bool show_settings_window(gui::Ui& main_ui, SettingsWindow& window, Settings& settings);

} // namespace stillreel
