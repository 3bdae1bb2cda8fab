/*
 * Words and paints the statements on how playback will end. The plan and the play state decide the
 * chips, a paused video gets one more in front, and the painter lays all of them out before it
 * draws, because the pill's width depends on their sum. The wording needs no painter, so it can be
 * had on its own.
 */
#include "app/main_window/status_pill.h"

#include "app/design/fonts.h"
#include "app/design/icons.h"
#include "app/design/palette.h"
#include "app/main_window/end_at_preview.h"
#include "app/main_window/formats.h"
#include "app/main_window/hud_pass.h"
#include "kit/i18n/translate.h"

namespace stillreel {

using namespace gui;
using enum PillSegment::Style;

namespace {

// The spaces are added here and in the next helper, so the translated words need not carry them.
PillSegment words_before(std::string_view words) {
    return {std::string(words) + " "};
}

PillSegment words_after(std::string_view words) {
    return {" " + std::string(words)};
}

PillSegment time_segment(double seconds) {
    return {format_time_of_day(seconds), Emphasised};
}

// The order of the cases matters. Without speed adjustment only the stop time counts; a clamped
// rate reads the same whether playing or paused; only an unclamped plan tells the two apart.
std::vector<PillChip> plan_chips(const EndAtView& plan, bool playing) {
    const PillSegment end = time_segment(plan.target_secs);
    const PillSegment rate{format_speed(plan.applied_rate), plan.clamp == RateClamp::None ? Emphasised : Warning};
    const PillChip stops{words_before(translate("Stops at")), end};
    if (!plan.adjust_speed)
        return {stops};
    if (plan.clamp == RateClamp::High)
        return {stops, {rate, words_after(translate("at most"))}};
    // Even the lowest rate finishes too soon, so the real end is shown: a target of 79,200 s with
    // 600 s to spare gives 78,600 s.
    if (plan.clamp == RateClamp::Low)
        return {{words_before(translate("Ends early at")), time_segment(plan.target_secs - plan.ends_early_by)},
                {rate, words_after(translate("at least"))}};
    if (playing)
        return {{words_before(translate("Ends")), end}, {rate}};
    // Both helpers are applied because these words stand between two segments and need a space on
    // either side.
    return {{words_before(translate("plays at")), rate, words_before(words_after(translate("to end at")).text), end}};
}

Text layout_chip(const Painter& painter, const PillChip& chip) {
    std::vector<Span> spans;
    for (const auto& [text, style] : chip) {
        const Color color = style == Plain ? HUD_ICON : style == Warning ? CLAMP_MARK : Color::white();
        spans.push_back({text, pick_font(13, style == Plain ? 500 : 600), color});
    }
    return painter.layout(spans);
}

} // namespace

std::vector<PillChip> status_chips(const EndAtView& plan, bool playing) {
    std::vector<PillChip> chips = plan_chips(plan, playing);
    if (!playing)
        chips.insert(chips.begin(), PillChip{{std::string(translate("Paused"))}});
    return chips;
}

void paint_status_pill(const Painter& painter, Rect bar, const EndAtView& plan, bool playing) {
    constexpr float HEIGHT = 30, GAP_TO_BAR = 8, ICON_CENTER = 19, LEFT_PADDING = 35, RIGHT_PADDING = 14;
    constexpr float CHIP_GAP = 19, DOT_RADIUS = 1.5f;

    std::vector<Text> chips;
    // Starts one gap short, since the loop adds a gap after every chip. Widths of 60 and 80 give
    // 30 + 79 + 99 = 208, which is 35 + 60 + 19 + 80 + 14.
    float width = LEFT_PADDING + RIGHT_PADDING - CHIP_GAP;
    for (const PillChip& chip : status_chips(plan, playing))
        width += chips.emplace_back(layout_chip(painter, chip)).size.x + CHIP_GAP;

    const Rect pill = Rect::anchored(bar.at(CENTER_TOP) - Vec2{0, GAP_TO_BAR + HEIGHT}, CENTER_TOP, {width, HEIGHT});
    const float y = pill.center().y;
    paint_hud_plate(painter, pill, HEIGHT / 2);
    paint_clock_icon(painter, {pill.left + ICON_CENTER, y},
                     plan.clamp == RateClamp::None ? DARK_PALETTE.ACCENT_TEXT : CLAMP_MARK);
    float x = pill.left + LEFT_PADDING;
    for (const Text& chip : chips) {
        // `x` is now where the next chip starts, so the dot goes half a gap back. Comparing
        // addresses finds the last chip, which gets no dot.
        x = painter.text({x, y}, LEFT_CENTER, chip).right + CHIP_GAP;
        if (&chip != &chips.back())
            painter.disc({x - CHIP_GAP / 2, y}, DOT_RADIUS, HUD_MUTED_TEXT);
    }
}

} // namespace stillreel
