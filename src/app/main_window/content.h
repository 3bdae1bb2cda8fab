#pragma once

#include "app/conductor/command.h"
#include "app/main_window/clicks.h"
#include "app/main_window/hud.h"
#include "app/main_window/notice.h"
#include "app/main_window/ui_action.h"
#include "app/main_window/video_pictures.h"
#include "kit/base/channel.h"

// Everything inside the main window: the pictures, and all that lies over them.
namespace stillreel {

/// What the content keeps from one pass to the next.
struct ContentState {
    VideoPictures pictures;
    command::SetTargetSize sent_target_size;
    ClickLogic clicks;
    Notice notice;
    EndAtDraft end_at;
    HudState hud;
    /// The fade of the overlay bar, which the window buttons and the File menu share.
    float hud_alpha = 1;
    bool file_menu_open = false;
    /// Where the primary button last went down.
    struct {
        bool over_banner = false;
        /// A drag from there is no move.
        bool on_border = false;
    } press;
};

/// What one pass is handed.
struct ContentFrame {
    const ConductorView& view;
    InsertFit insert_fit;
    /// The pointer presses the update banner, so nothing under that may act.
    bool over_banner;
    WindowHost& host;
    const VideoHooks& hooks;
    const Sender<ConductorCommand>& commands;
    ClockReading clock = {};
    /// All recent files, for the File menu, and those that exist, for the start screen.
    std::span<const std::filesystem::path> recent;
    std::span<const std::filesystem::path> recent_shown;
};

/// What is left for the application to do.
struct ContentResult {
    bool hide_pointer = false;
    /// What was picked on the start screen, on the overlay bar or in a menu.
    std::optional<UiAction> pick;
};

ContentResult show_content(gui::Ui& ui, ContentState& state, const ContentFrame& frame);

} // namespace stillreel
