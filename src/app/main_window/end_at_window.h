#pragma once

#include "app/main_window/end_at_draft.h"
#include "app/main_window/hud_pass.h"

namespace stillreel {

/// The End-at window, if it is open. It stands above the bar, or over it where the main window is too low.
void show_end_at_window(const HudPass& pass, EndAtDraft& draft);

} // namespace stillreel
