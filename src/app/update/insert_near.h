#pragma once

#include "core/clock.h"
#include "core/settings.h"

#include <span>

namespace stillreel {

/// An insert plays, is due within three minutes or was due a moment ago. The room must then see no update banner,
/// and no installer may take the player away.
bool insert_near(bool insert_active, std::span<const Insert> inserts, ClockReading now);

} // namespace stillreel
