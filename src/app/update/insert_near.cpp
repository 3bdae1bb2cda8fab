/*
 * Tells whether an insert is playing, or an enabled one has its daily time close ahead or just
 * behind.
 */
#include "app/update/insert_near.h"

#include <algorithm>

namespace stillreel {
namespace {

constexpr double NEAR_SECONDS_AHEAD = 180;
constexpr double NEAR_SECONDS_BEHIND = 6;

} // namespace

bool insert_near(bool insert_active, std::span<const Insert> inserts, ClockReading now) {
    return insert_active || std::ranges::any_of(inserts, [&](const Insert& insert) {
               const double ahead = seconds_until(insert.time, now.secs);
               // At 86396 seconds ahead, the insert was due 4 seconds ago, which is still within
               // the limit of 6.
               const double behind = SECONDS_PER_DAY - ahead;
               return insert.enabled && (ahead <= NEAR_SECONDS_AHEAD || behind <= NEAR_SECONDS_BEHIND);
           });
}

} // namespace stillreel
