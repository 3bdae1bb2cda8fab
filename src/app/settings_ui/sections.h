#pragma once

#include "app/settings_ui/settings_window.h"

namespace stillreel {

/// Scheduled Inserts, Playback, Updates and Interface, in the next rows. True when a control was used.
bool settings_sections(gui::Ui& ui, SettingsWindow& window, Settings& settings);

} // namespace stillreel
