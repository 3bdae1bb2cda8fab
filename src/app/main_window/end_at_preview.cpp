/*
 * Turns a draft into a forecast and the words that describe it. A time that is not ahead yields a
 * warning alone; otherwise the mode, the clamp and the seconds left over select the sentence.
 */
#include "app/main_window/end_at_preview.h"

#include "app/main_window/formats.h"
#include "kit/i18n/translate.h"

namespace stillreel {
namespace {

std::string describe_warning(RateClamp clamp) {
    if (clamp == RateClamp::None)
        return {};
    // The trailing space parts the warning from the outcome, which follows it in the same
    // paragraph.
    return translate_fill(clamp == RateClamp::High ? "Too short for the video." : "Too long for the video.") + " ";
}

std::string describe_outcome(const EndAtDraft& draft, const EndAtForecast& forecast) {
    const std::string speed = format_speed(forecast.rate);
    const std::string target = format_time_of_day(draft.target);
    // Used only where the video ends before the target: with a target of 72,000 and an end 600 s
    // early, it stands for 71,400.
    const std::string early_end = format_time_of_day(draft.target - forecast.ends_early_by);
    const std::string left = format_duration(forecast.left_at_end);
    // Settled first, since the clamp cases below describe an adjusted speed.
    if (draft.mode == EndMode::StopVideo)
        return forecast.left_at_end > 0
                   ? translate_fill("Plays at 1.00× and stops at {}, {} before the end.", target, left)
                   : translate_fill("The video ends at {}, before the end time.", early_end);
    if (forecast.clamp == RateClamp::High)
        return translate_fill("Plays at {} and stops at {}, {} before the end.", speed, target, left);
    if (forecast.clamp == RateClamp::Low)
        return translate_fill("Plays at {} and ends at {}, before the end time.", speed, early_end);
    return translate_fill("Plays at {} so the video ends at {}. Pauses and seeks are taken into account.", speed,
                          target);
}

} // namespace

EndAtPreview preview_end_at(const EndAtDraft& draft, double now, double remaining) {
    // Leaves `ahead` false and the outcome empty, and keeps a zero or negative span away from the
    // forecast.
    if (draft.target <= now)
        return {.warning = translate_fill("That time has passed.")};
    const EndAtForecast forecast = forecast_end_at(remaining, draft.target - now, draft.mode == EndMode::AdjustSpeed);
    return {true, forecast, describe_warning(forecast.clamp), describe_outcome(draft, forecast)};
}

} // namespace stillreel
