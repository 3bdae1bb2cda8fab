#pragma once

#include "kit/gui/input.h"

#include <deque>

namespace stillreel::gui {

/// Removes the events of one pass from the front of `queue`.
///
/// Quick input is spread over passes so that each step meets the interface that the one before it left: a press or a
/// release has a pass to itself, after the pointer has arrived, and a new key press starts the next pass.
std::vector<Event> take_pass_events(std::deque<Event>& queue);

} // namespace stillreel::gui
