/*
 * Edits a time of day as three two-digit parts. The caller's number of seconds is the truth: each
 * pass splits it into parts, lets the key events change them, and joins them again. Between passes
 * the memory under the field's id keeps the active part and whether a second digit may follow.
 * Painting comes last, so the field shows what the keys of the same pass did.
 */
#include "app/design/time_input.h"

#include "app/design/fonts.h"
#include "app/design/palette.h"
#include "core/clock.h"
#include "kit/base/overloaded.h"
#include "kit/base/text.h"

#include <array>
#include <cmath>
#include <format>

namespace stillreel {

using namespace gui;

namespace {

// Indexes of the first and the last part, where stepping stops.
constexpr std::size_t HOURS = 0, SECONDS = 2;
using Parts = std::array<std::uint32_t, 3>;
constexpr Parts LIMITS{23, 59, 59};

// The first remainder wraps values of a day or more: 90000 seconds give 01:00:00.
Parts split_time(std::uint32_t value) {
    return {value % SECONDS_PER_DAY / SECONDS_PER_HOUR, value % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
            value % SECONDS_PER_MINUTE};
}

/// One field while it has the keyboard.
struct TimeEditState {
    Parts parts{};
    std::size_t segment = HOURS;
    /// A first digit was typed into the active part, and a second may follow.
    bool pending = false;

    std::uint32_t value() const { return parts[0] * SECONDS_PER_HOUR + parts[1] * SECONDS_PER_MINUTE + parts[2]; }

    /// False at the end of the field.
    bool step(bool backward) {
        // Cleared even when there is nowhere to go, so the next digit starts the part afresh.
        pending = false;
        if (segment == (backward ? HOURS : SECONDS))
            return false;
        backward ? --segment : ++segment;
        return true;
    }

    void type(char character) {
        if (character == ':' || character == '.' || character == ' ')
            step(false);
        if (!is_ascii_digit(character))
            return;
        const std::uint32_t digit = character - '0';
        // Reads `pending` before the next line changes it. A second digit that goes too far is
        // capped: 2 and then 9 in the hours give 23.
        parts[segment] = std::min(pending ? parts[segment] * 10 + digit : digit, LIMITS[segment]);
        // A second digit may follow only if the first could be the tens. In the hours, 1 waits, as
        // 10 is within 23, while 3 is complete at once and moves on. After a second digit this is
        // false, so the field moves on as well.
        pending = !pending && digit * 10 <= LIMITS[segment];
        if (!pending)
            step(false);
    }

    // Wraps within the part and carries nothing into its neighbours: 59 minutes and one more give
    // 0, with the hours unchanged.
    void set_part(std::uint32_t number) {
        parts[segment] = number % (LIMITS[segment] + 1);
        pending = false;
    }

    /// False for a key that is not the field's: a Tab that leaves it, say.
    bool press(const KeyPress& press) {
        switch (press.key) {
        // At either end this is false, which leaves the Tab unconsumed, free to move the focus out
        // of the field. The arrow keys stay in the field even there.
        case Key::Tab: return step(press.modifiers.shift);
        case Key::Left: step(true); return true;
        case Key::Right: step(false); return true;
        case Key::Up: set_part(parts[segment] + 1); return true;
        // Adding the limit is one step back modulo limit + 1, and the unsigned number never goes
        // below zero: hour 5 becomes 28 % 24 = 4, and hour 0 becomes 23.
        case Key::Down: set_part(parts[segment] + LIMITS[segment]); return true;
        case Key::Backspace:
        case Key::Delete:
            // The first stroke empties the part, and one on an empty part goes back to the part
            // before.
            if (pending || parts[segment] != 0)
                set_part(0);
            else
                step(true);
            return true;
        // Enter and Escape end up here too, so add_time_field and its caller can still see them.
        default: return false;
        }
    }

    void paste(std::string_view text) {
        // A text that is no time changes nothing, though take_keys consumes the event all the
        // same.
        if (const auto time = parse_time_of_day(text)) {
            parts = split_time(*time);
            pending = false;
        }
    }
};

void take_keys(Ui& ui, TimeEditState& state) {
    const Overloaded take{
        [&](const KeyPress& press) { return state.press(press); },
        [&](const TextTyped& typed) {
            for (const char character : typed.text)
                state.type(character);
            return true;
        },
        [&](const TextPasted& pasted) {
            state.paste(pasted.text);
            return true;
        },
        [](const auto&) { return false; },
    };
    ui.consume_events([&](const Event& event) { return std::visit(take, event); });
}

Font digit_font() {
    return mono_font(14);
}

// The font is monospaced, so the size of "00" fits any two digits. The minutes sit in the middle
// of the field, the others one pair of digits and a colon to either side.
std::array<Rect, 3> part_boxes(const Painter& painter, Rect field) {
    const Vec2 size = painter.measure("00", digit_font());
    const Vec2 pitch{size.x + painter.measure(":", digit_font()).x, 0};
    const Rect middle = field.align(CENTER, size);
    return {middle.moved(pitch * -1), middle, middle.moved(pitch)};
}

std::size_t nearest_part(const std::array<Rect, 3>& boxes, float x) {
    const auto distance = [x](const Rect& box) { return std::abs(box.center().x - x); };
    return std::ranges::min_element(boxes, {}, distance) - boxes.begin();
}

void paint_field(const Ui& ui, Rect rect, const std::array<Rect, 3>& boxes, const TimeEditState& state, bool focused) {
    const Palette& palette = palette_for(ui.dark());
    const Painter& painter = ui.painter();
    painter.rect(rect, 10, palette.CONTROL_FILL, focused ? Stroke{1.5f, palette.ACCENT} : palette.control_border());
    if (focused)
        painter.rect(boxes[state.segment].grown(3), 5, palette.ACCENT_SOFT);
    for (std::size_t i = HOURS; i <= SECONDS; ++i) {
        painter.text(boxes[i].center(), CENTER, std::format("{:02}", state.parts[i]), digit_font(),
                     focused && i == state.segment ? palette.ACCENT_TEXT : palette.TEXT_COLOR);
        if (i != SECONDS)
            painter.text((boxes[i].center() + boxes[i + 1].center()) / 2, CENTER, ":", digit_font(),
                         palette.MUTED_TEXT);
    }
}

} // namespace

Response add_time_field(Ui& ui, Id id, Rect rect, std::uint32_t& value) {
    Response field = ui.interact(id, rect);
    const std::array<Rect, 3> boxes = part_boxes(ui.painter(), rect);

    TimeEditState& state = ui.memory<TimeEditState>(id);
    // Entering backward starts at the seconds, so Shift+Tab walks through the parts in reverse.
    if (!field.has_focus || field.gained_focus)
        state = {.segment = field.gained_focus_backward ? SECONDS : HOURS};
    // Always from the value: the id may have passed to another row of a list.
    state.parts = split_time(value);
    // Has to come after the reset above, which would put the active part back to the hours.
    if (field.pointer) {
        ui.request_focus(id);
        state.segment = nearest_part(boxes, field.pointer->x);
        state.pending = false;
    }

    // Asks the Ui again, since `field` was made before the focus was requested.
    if (ui.has_focus(id)) {
        take_keys(ui, state);
        // The exchange stores the new time and gives the old one, so typing the same digits again
        // does not count as a change.
        field.changed = std::exchange(value, state.value()) != state.value();
        if (ui.key_pressed(Key::Enter) || ui.key_pressed(Key::Escape))
            ui.drop_focus();
    }
    paint_field(ui, rect, boxes, state, ui.has_focus(id));
    return field;
}

} // namespace stillreel
