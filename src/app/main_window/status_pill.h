#pragma once

#include "app/conductor/view.h"
#include "kit/gui/painter.h"

// The line above the overlay bar that tells how the video will end.
namespace stillreel {

struct PillSegment {
    enum class Style { Plain, Emphasised, Warning };

    std::string text;
    Style style = Style::Plain;
};

/// One statement of the pill. Dots stand between them.
using PillChip = std::vector<PillSegment>;

std::vector<PillChip> status_chips(const EndAtView& plan, bool playing);

void paint_status_pill(const gui::Painter& painter, gui::Rect bar, const EndAtView& plan, bool playing);

} // namespace stillreel
