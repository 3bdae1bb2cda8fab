#pragma once

#include "kit/gui/ui.h"

namespace stillreel {

/// Of a row that holds one line of text.
inline constexpr float CARD_ROW_HEIGHT = 56;

/// A box of rows of one height, with a line between them.
class Card {
public:
    /// Paints the box in the next row of `ui`.
    Card(gui::Ui& ui, std::size_t row_count, float row_height = CARD_ROW_HEIGHT);

    gui::Rect next_row();

private:
    gui::Ui rows_;
    float row_height_;
};

} // namespace stillreel
