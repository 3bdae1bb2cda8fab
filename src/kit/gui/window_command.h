#pragma once

#include "kit/gui/geometry.h"

#include <string>
#include <variant>

namespace stillreel::gui {

enum class ResizeDirection { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

namespace window_command {

struct Close {};
/// Brings the window to the front, and back if it is minimised.
struct Focus {};
struct Title {
    std::string text;
};
/// The system moves the window with the pointer until the button is released.
struct StartDrag {};
struct BeginResize {
    ResizeDirection direction;
};
struct InnerSize {
    Vec2 size;
};
struct Minimized {
    bool on;
};
struct Maximized {
    bool on;
};
struct Fullscreen {
    bool on;
};

} // namespace window_command

/// Carried out once the frame is painted.
using WindowCommand = std::variant<window_command::Close, window_command::Focus, window_command::Title,
                                   window_command::StartDrag, window_command::BeginResize, window_command::InnerSize,
                                   window_command::Minimized, window_command::Maximized, window_command::Fullscreen>;

} // namespace stillreel::gui
