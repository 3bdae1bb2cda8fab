#pragma once

#include "app/settings_ui/settings_window.h"

namespace stillreel {

struct InsertsEdit {
    bool changed = false;
    std::optional<std::size_t> row_to_delete;
};

/// The card of the inserts, in the next row. It edits them in place, and leaves the deleting to the caller.
InsertsEdit inserts_editor(gui::Ui& ui, std::span<Insert> inserts, SettingsWindow& window);

} // namespace stillreel
