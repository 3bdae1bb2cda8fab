#include "core/settings.h"

#include "core/clock.h"
#include "core/paths.h"

namespace stillreel {

bool Insert::operator==(const Insert& other) const {
    return enabled == other.enabled && time == other.time && builtin == other.builtin &&
           same_components(path, other.path);
}

Settings default_settings() {
    return {.inserts = {{.enabled = true, .time = 9 * SECONDS_PER_HOUR, .builtin = true}}};
}

} // namespace stillreel
