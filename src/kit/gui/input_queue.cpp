/*
 * Splits a window's queued events into the shares that single passes get.
 */
#include "kit/gui/input_queue.h"

namespace stillreel::gui {
namespace {

bool starts_a_pass(const Event& event) {
    const auto* key = std::get_if<KeyPress>(&event);
    return (key && !key->repeat) || std::holds_alternative<ButtonEvent>(event);
}

} // namespace

std::vector<Event> take_pass_events(std::deque<Event>& queue) {
    std::vector<Event> events;
    // The first event is taken whatever it is, or a key press at the front would stall the queue.
    while (!queue.empty() && (events.empty() || !starts_a_pass(queue.front()))) {
        events.push_back(std::move(queue.front()));
        queue.pop_front();
        if (std::holds_alternative<ButtonEvent>(events.back()))
            break;
    }
    return events;
}

} // namespace stillreel::gui
