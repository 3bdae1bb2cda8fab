#pragma once

#include "kit/base/win32.h"
#include "kit/gui/geometry.h"

#include <optional>

// Keeps the main window in the video's proportions. Main thread only.
namespace stillreel {

inline constexpr gui::Vec2 MAIN_WINDOW_MIN_SIZE{420, 280};

/// False when the window did not take the hook.
bool install_aspect_hook(HWND main_window);

/// With a ratio, the window takes it once its messages are next served, and keeps it under the user's drags.
void set_kept_aspect(std::optional<float> ratio);

} // namespace stillreel
