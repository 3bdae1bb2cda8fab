#pragma once

#include "app/win_shell/pixel_rect.h"

#include <optional>
#include <span>

// Where a window opens among the monitors of the desktop, in physical pixels.
namespace stillreel {

/// The monitor that `window` overlaps most, or, when it overlaps none, the one closest to it. Ties go to the earlier
/// one. None without monitors.
std::optional<PixelRect> nearest_monitor(std::span<const PixelRect> monitors, PixelRect window);

/// A window of `size` over the middle of the whole monitor nearest to where the system first placed it, which with a
/// projector as a second monitor need not be the primary one. Without monitors it keeps that place.
PixelRect centered_on_nearest_monitor(std::span<const PixelRect> monitors, PixelRect first_placed, PixelSize size);

} // namespace stillreel
