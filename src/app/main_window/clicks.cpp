/*
 * Turns presses and releases into play, size and maximise actions. A released single press on the
 * video sets a deadline, and the toggle follows once that has passed. A second press in the same
 * zone cancels the deadline and acts on its own release. Actions pile up during a pass until
 * finish hands them out.
 */
#include "app/main_window/clicks.h"

#include <utility>

namespace stillreel {

void ClickLogic::begin(const std::vector<ClickEvent>& recorded, Seconds double_click_time) {
    double_click_time_ = double_click_time;
    click_queue_.append_range(recorded);
}

/// The latest record up to `at`. Those before it were presses in other windows.
ClickEvent ClickLogic::take_record(Instant at) {
    // Stands when no recent record fits, so the press then counts from `at`.
    ClickEvent record{at};
    for (; !click_queue_.empty() && click_queue_.front().at <= at; click_queue_.pop_front())
        if (at - click_queue_.front().at <= double_click_time_)
            record = click_queue_.front();
    return record;
}

bool ClickLogic::follows(const Press& press, const std::optional<Press>& earlier) const {
    return earlier && earlier->zone == press.zone && press.at - earlier->at <= double_click_time_;
}

void ClickLogic::toggle_if_due(Instant now) {
    if (toggle_deadline_ && *toggle_deadline_ <= now) {
        toggle_deadline_.reset();
        actions_.push_back(ClickAction::TogglePlay);
    }
}

void ClickLogic::press(ClickZone zone, Instant at) {
    const ClickEvent record = take_record(at);
    const Press press{zone, record.at};
    // Runs before the reset below: a toggle that was due before this press happened still counts,
    // even if no pass came in between.
    toggle_if_due(press.at);
    // An ignored press leaves a waiting toggle alone.
    if (zone != ClickZone::Ignored)
        toggle_deadline_.reset();
    const std::optional<Press> previous = std::exchange(last_press_, press);
    press_state_.reset();

    // A third and any further rapid press leads to nothing.
    if (follows(press, double_press_)) {
        // Moves along with each press, so a long rapid series is measured from its latest press.
        double_press_ = press;
        return;
    }
    double_press_.reset();
    // The recorded count knows nothing of zones, so the earlier press is compared as well: one on
    // the video and one on the strip make no double.
    if (zone != ClickZone::Ignored && record.count >= 2 && follows(press, previous)) {
        double_press_ = press;
        press_state_ = {press, true};
    } else if (zone == ClickZone::Video) {
        press_state_ = {press, false};
    }
}

void ClickLogic::release(bool is_click) {
    const std::optional<PressState> state = std::exchange(press_state_, std::nullopt);
    if (!state || !is_click)
        return;
    // Counted from the press, not the release: pressed at 10.0 and released at 10.2 with a time of
    // 0.5, it is due at 10.5.
    if (!state->is_double)
        toggle_deadline_ = state->press.at + double_click_time_;
    else
        actions_.push_back(state->press.zone == ClickZone::Video ? ClickAction::ActualSize
                                                                 : ClickAction::ToggleMaximized);
}

std::vector<ClickAction> ClickLogic::finish(Instant now) {
    std::erase_if(click_queue_, [&](const ClickEvent& record) { return now - record.at > double_click_time_; });
    toggle_if_due(now);
    return std::exchange(actions_, {});
}

} // namespace stillreel
