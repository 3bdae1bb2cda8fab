#pragma once

#include "app/main_window/end_at_draft.h"
#include "kit/gui/ui.h"

namespace stillreel {

inline constexpr float END_PANEL_WIDTH = 286;

/// Times are seconds.
struct EndPanelInput {
    /// Of the day.
    double now;
    double duration;
    double remaining;
    gui::Id time_field_id;
    /// A plan is in force.
    bool active;
    /// Enter was pressed in the time field.
    bool enter;
    /// To stay within it, the panel moves its rows together and then does without the speed scale.
    float max_height;
};

enum class EndPanelResult : std::uint8_t { Start, Clear, Cancel };

/// Edits the draft's time and mode in the rows of `ui`, which must be dark, and tells what would come of them.
std::optional<EndPanelResult> end_at_panel(gui::Ui& ui, EndAtDraft& draft, const EndPanelInput& input);

} // namespace stillreel
