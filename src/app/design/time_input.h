#pragma once

#include "kit/gui/ui.h"

namespace stillreel {

/// Shows `value`, seconds after midnight, as HH:MM:SS, and writes it back with every keystroke. The response is
/// `changed` when the value did. Enter and Escape leave the field and stay visible to the caller.
gui::Response add_time_field(gui::Ui& ui, gui::Id id, gui::Rect rect, std::uint32_t& value);

} // namespace stillreel
