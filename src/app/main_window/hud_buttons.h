#pragma once

#include "app/main_window/end_at_draft.h"
#include "app/main_window/hud_pass.h"

namespace stillreel {

/// The row of buttons, with the End-at button's hint and status pill. True when the gear was clicked.
bool show_hud_buttons(const HudPass& pass, EndAtDraft& end_at);

} // namespace stillreel
