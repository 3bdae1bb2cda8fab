#include "app/conductor/end_at_plan.h"

#include <cmath>

namespace stillreel {
namespace {

constexpr double SMALLEST_RATE_CHANGE = 0.005;
constexpr double RATE_STEPS_PER_UNIT = 1000;

EndAtForecast forecast_main_video(const Conductor& conductor, const command::EndAt& target) {
    const ClockReading end{target.day, static_cast<double>(target.secs)};
    return forecast_end_at(conductor.main->duration() - conductor.main->position(),
                           end.absolute() - conductor.setup.wall_clock().absolute(), target.adjust_speed);
}

/// The wanted rate drifts a little in every tick; the deck is only told of changes that matter.
double next_rate(double applied, double wanted) {
    if (std::abs(wanted - applied) < SMALLEST_RATE_CHANGE)
        return applied;
    return std::round(wanted * RATE_STEPS_PER_UNIT) / RATE_STEPS_PER_UNIT;
}

} // namespace

void start_end_at(Conductor& conductor, const command::EndAt& target) {
    if (conductor.active_insert || !conductor.main)
        return;
    Deck& main = *conductor.main;
    if (main.is_ended())
        main.seek(0);
    const EndAtForecast forecast = forecast_main_video(conductor, target);
    if (forecast.nothing_left)
        return;
    conductor.end_at = EndAtPlan{target, next_rate(1, forecast.rate)};
    main.set_rate(conductor.end_at->applied_rate);
    if (!main.is_playing())
        main.play();
}

void clear_end_at(Conductor& conductor) {
    if (conductor.end_at)
        conductor.main->set_rate(1);
    conductor.end_at.reset();
}

void steer_end_at(Conductor& conductor) {
    if (!conductor.end_at || conductor.active_insert)
        return;
    EndAtPlan& plan = *conductor.end_at;
    Deck& main = *conductor.main;

    const bool playing = main.is_playing();
    const bool ran_out = plan.seen_playing && !playing && main.is_ended();
    plan.seen_playing |= playing;

    const EndAtForecast forecast = forecast_main_video(conductor, plan.target);
    if (ran_out || forecast.nothing_left) {
        if (playing)
            main.pause();
        clear_end_at(conductor);
    } else if (const double rate = next_rate(plan.applied_rate, forecast.rate); rate != plan.applied_rate) {
        plan.applied_rate = rate;
        main.set_rate(rate);
    }
}

std::optional<EndAtView> end_at_view(const Conductor& conductor) {
    return conductor.end_at.transform([&](const EndAtPlan& plan) {
        return EndAtView{forecast_main_video(conductor, plan.target), plan.applied_rate, plan.target.day,
                         plan.target.secs, plan.target.adjust_speed};
    });
}

} // namespace stillreel
