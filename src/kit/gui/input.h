#pragma once

#include "kit/base/time.h"
#include "kit/gui/geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace stillreel::gui {

/// The keys that the interface reads, by their place on the keyboard rather than by the character they type.
enum class Key { Tab, Enter, Escape, Space, Backspace, Delete, Left, Right, Up, Down, Menu, Comma, E, F, M, O, W };

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

struct KeyPress {
    Key key;
    Modifiers modifiers;
    bool repeat = false;
};

struct TextTyped {
    std::string text;
};

struct TextPasted {
    std::string text;
};

/// Without a position, the pointer has left the window.
struct PointerMoved {
    std::optional<Vec2> position;
};

enum class Button { Primary, Secondary, Middle };

/// Follows a `PointerMoved` to its position.
struct ButtonEvent {
    Button button;
    bool pressed;
    Vec2 position;
    Instant at;
};

/// In notches; positive is away from the user.
struct WheelTurned {
    float notches;
};

using Event = std::variant<KeyPress, TextTyped, TextPasted, PointerMoved, ButtonEvent, WheelTurned>;

/// The state of one window, and what happened in it since its last frame.
struct Input {
    Vec2 size;
    float pixels_per_point = 1;
    Instant time;
    /// The system prefers dark windows.
    bool dark = true;
    std::vector<Event> events;
    std::vector<std::filesystem::path> dropped_files;
    bool files_hovering = false;
    bool close_requested = false;
};

/// The pointer in one pass.
struct Pointer {
    std::optional<Vec2> position;
    bool moved = false;
    bool primary_down = false;
    bool any_down = false;
    /// A pass holds at most one press or release.
    std::optional<ButtonEvent> event;

    bool pressed(Button button) const { return event && event->pressed && event->button == button; }
    bool within(const Rect& rect) const { return position && rect.contains(*position); }
};

} // namespace stillreel::gui
