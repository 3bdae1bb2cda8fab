#include "core/end_at.h"

#include <algorithm>

namespace stillreel {

EndAtForecast forecast_end_at(double remaining, double available, bool adjust_speed) {
    if (!(remaining > 0 && available > 0))
        return {.nothing_left = true};

    EndAtForecast forecast{.needed = remaining / available};
    if (adjust_speed) {
        forecast.rate = std::clamp(forecast.needed, MIN_END_AT_RATE, MAX_END_AT_RATE);
        if (forecast.rate != forecast.needed)
            forecast.clamp = forecast.needed > MAX_END_AT_RATE ? RateClamp::High : RateClamp::Low;
    }
    const double playable = available * forecast.rate;
    forecast.left_at_end = std::max(remaining - playable, 0.0);
    forecast.ends_early_by = std::max((playable - remaining) / forecast.rate, 0.0);
    return forecast;
}

} // namespace stillreel
