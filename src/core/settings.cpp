/*
 * Compares inserts by value, and supplies the settings of a first launch: one enabled insert at 9
 * * 3600 = 32400 seconds after midnight.
 */
#include "core/settings.h"

#include "core/clock.h"
#include "core/paths.h"

namespace stillreel {

bool Insert::operator==(const Insert& other) const {
    return enabled == other.enabled && time == other.time && builtin == other.builtin &&
           same_components(path, other.path);
}

Insert default_insert() {
    return {.enabled = true, .time = 9 * SECONDS_PER_HOUR, .builtin = true};
}

Settings default_settings() {
    return {.inserts = {default_insert()}};
}

} // namespace stillreel
