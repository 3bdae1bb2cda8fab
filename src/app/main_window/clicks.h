#pragma once

#include "app/main_window/window_host.h"

#include <deque>

namespace stillreel {

enum class ClickZone : std::uint8_t { Video, TopStrip, Ignored };
enum class ClickAction : std::uint8_t { TogglePlay, ActualSize, ToggleMaximized };

/// Tells single clicks on the video from double ones. A single click waits out the double-click time before it acts.
class ClickLogic {
public:
    /// First in every pass.
    void begin(const std::vector<ClickEvent>& recorded, Seconds double_click_time);
    /// `at` is not before the moment at which the shell recorded this press.
    void press(ClickZone zone, Instant at);
    /// `is_click` is false after a drag, and when a control took the press.
    void release(bool is_click);
    /// Last in every pass: what the clicks have come to by `now`.
    std::vector<ClickAction> finish(Instant now);

    /// When the waiting single click acts.
    std::optional<Instant> toggle_deadline() const { return toggle_deadline_; }

private:
    struct Press {
        ClickZone zone;
        Instant at;
    };

    struct PressState {
        Press press;
        bool is_double;
    };

    ClickEvent take_record(Instant at);
    bool follows(const Press& press, const std::optional<Press>& earlier) const;
    void toggle_if_due(Instant now);

    std::deque<ClickEvent> click_queue_;
    Seconds double_click_time_{};
    std::optional<Instant> toggle_deadline_;
    std::optional<Press> last_press_;
    std::optional<Press> double_press_;
    /// The press that awaits its release, unless it leads to nothing.
    std::optional<PressState> press_state_;
    std::vector<ClickAction> actions_;
};

} // namespace stillreel
