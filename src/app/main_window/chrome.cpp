/*
 * Paints the window buttons and tells which resize border lies under the pointer. Nothing here
 * acts on the window: the functions give back a command, a direction or a cursor, and the caller
 * applies it. Each button is a table entry that joins a glyph painter with its command, and one
 * loop paints and tests them all.
 */
#include "app/main_window/chrome.h"

namespace stillreel {

using namespace gui;

namespace {

constexpr Stroke GLYPH{1, TOP_STRIP_TEXT};
constexpr Color HOVER_FILL = Color::white(30);
constexpr Color CLOSE_HOVER_FILL{196, 43, 28, 255};

void paint_minimise(const Painter& painter, Rect box) {
    painter.line(box.at(LEFT_CENTER), box.at(RIGHT_CENTER), GLYPH);
}

void paint_maximise(const Painter& painter, Rect box) {
    painter.outline(box, 0, GLYPH);
}

// Two overlapping squares: the front one in full, and of the one behind only the top and right
// edges that stick out. In a box of 10 the front spans 0 to 8 across and 2 to 10 down.
void paint_restore(const Painter& painter, Rect box) {
    constexpr float SHIFT = 2;
    painter.outline({box.left, box.top + SHIFT, box.right - SHIFT, box.bottom}, 0, GLYPH);
    painter.rect({box.left + SHIFT, box.top, box.right, box.top + GLYPH.width}, 0, GLYPH.color);
    // Begins below the top edge, so the shared corner is not painted twice, which would show as a
    // darker or lighter dot when the glyph is faded.
    painter.rect({box.right - GLYPH.width, box.top + GLYPH.width, box.right, box.bottom - SHIFT}, 0, GLYPH.color);
}

void paint_close(const Painter& painter, Rect box) {
    painter.line(box.at(LEFT_TOP), box.at(RIGHT_BOTTOM), GLYPH);
    painter.line(box.at(LEFT_BOTTOM), box.at(RIGHT_TOP), GLYPH);
}

struct WindowButton {
    std::string_view name;
    void (*paint_glyph)(const Painter&, Rect box);
    Color hover_fill;
    WindowCommand command;
};

} // namespace

std::optional<WindowCommand> show_window_buttons(Ui& ui, Rect area, float alpha, bool maximized) {
    constexpr Vec2 GLYPH_SIZE{10, 10};
    // Listed from left to right. The maximise entry changes its glyph and command with the state
    // of the window but keeps its name, and so its id.
    const WindowButton buttons[WINDOW_BUTTON_COUNT] = {
        {"minimise", paint_minimise, HOVER_FILL, window_command::Minimized{true}},
        {"maximise", maximized ? paint_restore : paint_maximise, HOVER_FILL, window_command::Maximized{!maximized}},
        {"close", paint_close, CLOSE_HOVER_FILL, window_command::Close{}},
    };
    // Fades only the painting: the buttons react to the pointer at any alpha.
    const Painter painter = ui.painter().faded(alpha);
    // The row ends at the right edge: in an area that ends at 1000 it starts at 1000 - 3 * 46 =
    // 862.
    Rect rect = Rect::anchored({area.right - WINDOW_BUTTON_COUNT * WINDOW_BUTTON_WIDTH, area.top}, LEFT_TOP,
                               {WINDOW_BUTTON_WIDTH, TOP_STRIP_HEIGHT});
    std::optional<WindowCommand> chosen;
    for (const WindowButton& button : buttons) {
        const Response response = ui.interact(Id("window-button").with(button.name), rect);
        if (response.hovered || response.has_focus)
            painter.rect(rect, 0, button.hover_fill);
        button.paint_glyph(painter, rect.align(CENTER, GLYPH_SIZE));
        if (response.clicked)
            chosen = button.command;
        rect = rect.moved({WINDOW_BUTTON_WIDTH, 0});
    }
    return chosen;
}

std::optional<ResizeDirection> resize_border_at(Rect area, Vec2 pointer) {
    using enum ResizeDirection;
    constexpr float BORDER = 6;
    if (!area.contains(pointer))
        return std::nullopt;
    // The right and bottom borders include their inner edge, the left and top ones do not, so each
    // border is 6 points wide.
    const bool left = pointer.x < area.left + BORDER, right = pointer.x >= area.right - BORDER;
    // Top and bottom are tested first, as they also hold the corners: from the area's corner, (3,
    // 3) is NorthWest and (3, 100) in a tall window is West.
    if (pointer.y < area.top + BORDER)
        return left ? NorthWest : right ? NorthEast : North;
    if (pointer.y >= area.bottom - BORDER)
        return left ? SouthWest : right ? SouthEast : South;
    if (left || right)
        return left ? West : East;
    return std::nullopt;
}

Cursor resize_cursor(ResizeDirection direction) {
    switch (direction) {
        using enum ResizeDirection;
    case North:
    case South: return Cursor::ResizeVertical;
    case West:
    case East: return Cursor::ResizeHorizontal;
    case NorthWest:
    case SouthEast: return Cursor::ResizeNwSe;
    case NorthEast:
    case SouthWest: return Cursor::ResizeNeSw;
    }
    // The cases above cover the eight directions, and any other value would be undefined
    // behaviour.
    std::unreachable();
}

} // namespace stillreel
