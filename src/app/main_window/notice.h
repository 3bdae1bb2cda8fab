#pragma once

#include "app/conductor/view.h"
#include "kit/gui/ui.h"

namespace stillreel {

/// The message that shows over the video for a few seconds.
struct Notice {
    std::optional<std::string> text;
    Instant shown_at;
    /// The playback error that was shown last, whatever has been shown since.
    std::optional<std::uint64_t> error_serial;

    /// Replaces what is shown.
    void post(std::string message, Instant now);
};

/// Posts `error` if it is new, and paints the notice while it lasts.
void show_notice(gui::Ui& ui, gui::Rect area, Notice& notice, const std::optional<PlaybackError>& error);

} // namespace stillreel
