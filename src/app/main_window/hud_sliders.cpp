/*
 * Runs the volume and scrub sliders and the speaker button. A pointer position becomes a ratio
 * along the track, and the ratio becomes a command. The volume side keeps no state and paints what
 * the view reports, while scrubbing keeps a gesture from pass to pass that pauses the video, seeks
 * as the pointer moves and resumes at the end.
 */
#include "app/main_window/hud_sliders.h"

#include "app/design/widgets.h"
#include "app/main_window/formats.h"
#include "app/main_window/hud_icons.h"

#include <cmath>

namespace stillreel {

using namespace gui;

namespace {

/// Where on the track the pointer clicks or drags the slider. None for a click by the keyboard, which names no place.
std::optional<float> pointed_ratio(const Response& slider, Rect track) {
    // The sensitive area is larger than the track, so places beyond either end are clamped to 0 or
    // 1.
    return slider.pointer.transform(
        [&](Vec2 pointer) { return std::clamp((pointer.x - track.left) / track.width(), 0.0f, 1.0f); });
}

void paint_slider(const Painter& painter, Response slider, Rect track, float ratio, Color fill) {
    constexpr Vec2 KNOB_SIZE{20, 15};
    constexpr float TRACK_RADIUS = 3, KNOB_RADIUS = 7;
    // The knob's center stays half a knob away from both ends: on a track 100 wide it travels from
    // 10 to 90, and the knob never sticks out.
    const float x = std::lerp(track.left + KNOB_SIZE.x / 2, track.right - KNOB_SIZE.x / 2, ratio);
    const Rect knob = Rect::anchored({x, track.center().y}, CENTER, KNOB_SIZE);
    painter.rect(track, TRACK_RADIUS, Color::white(34));
    painter.rect({track.left, track.top, x, track.bottom}, TRACK_RADIUS, fill);
    painter.rect(knob, KNOB_RADIUS, {228, 229, 234, 255});
    // The focus outline belongs around the knob, not the sensitive area. The response was passed
    // by value, so the caller's stays as it was.
    slider.rect = knob;
    paint_focus_outline(painter, slider, KNOB_RADIUS);
}

/// A plain click is a whole gesture within one pass.
void follow_scrub(const HudPass& pass, const Response& slider, std::optional<ScrubGesture>& gesture) {
    const std::optional<float> ratio = pointed_ratio(slider, pass.layout.scrub);
    const bool begins = ratio && (slider.drag_started || slider.clicked);
    if (begins) {
        // Remembers whether the video played before the pause below, since the deck can no longer
        // tell once that pause has taken effect.
        gesture = {.was_playing = pass.deck.playing, .on_insert = pass.view.insert_active};
        if (gesture->was_playing)
            pass.commands.push_back(command::Pause{});
    }
    if (!gesture)
        return;
    // The first place is sent even when it equals the initial ratio of 0. After that, a pointer
    // held still sends no more seeks.
    if (ratio && (begins || ratio != gesture->ratio)) {
        gesture->ratio = *ratio;
        pass.commands.push_back(command::Seek{*ratio * pass.deck.duration});
    }
    // For a plain click this follows at once, so a playing video gets Pause, Seek and Play in that
    // order.
    if (!slider.dragged) {
        if (gesture->was_playing)
            pass.commands.push_back(command::Play{});
        gesture.reset();
    }
}

} // namespace

void show_volume(const HudPass& pass) {
    const HudLayout& layout = pass.layout;
    const float heard = pass.view.muted ? 0 : pass.view.volume;

    const Response speaker = pass.ui.interact(Id("hud-speaker"), layout.speaker);
    if (speaker.clicked)
        pass.commands.push_back(command::SetMuted{!pass.view.muted});
    paint_speaker_icon(pass.painter, layout.speaker.center(), heard, HUD_ICON);
    paint_focus_outline(pass.painter, speaker, HUD_BUTTON_RADIUS);

    const Response slider = pass.ui.interact(Id("hud-volume"), layout.volume.grown(6, 10), Sense::ClickAndDrag);
    if (const auto volume = pointed_ratio(slider, layout.volume)) {
        pass.commands.push_back(command::SetVolume{*volume});
        // Moving the slider above 0 also unmutes, after the new volume has been queued. At 0 the
        // mute stays.
        if (pass.view.muted && *volume > 0)
            pass.commands.push_back(command::SetMuted{false});
    }
    paint_slider(pass.painter, slider, layout.volume, heard, Color::white());
}

void show_scrub_bar(const HudPass& pass, std::optional<ScrubGesture>& gesture) {
    constexpr Font LABEL_FONT{13};
    const HudLayout& layout = pass.layout;
    const Response slider = pass.ui.interact(Id("hud-scrub"), layout.scrub.grown(8, 10), Sense::ClickAndDrag);
    follow_scrub(pass, slider, gesture);

    // A negative duration would give the clamp below an upper bound under its lower one, which is
    // undefined.
    const double duration = std::max(pass.deck.duration, 0.0);
    // During a gesture the label and the knob follow the pointer, not the deck's position. With a
    // ratio of 0.25 and a duration of 200, the label reads 00:50.
    const double elapsed = gesture ? gesture->ratio * duration : std::clamp(pass.deck.position, 0.0, duration);
    const float ratio = gesture ? gesture->ratio : duration > 0 ? static_cast<float>(elapsed / duration) : 0;
    paint_slider(pass.painter, slider, layout.scrub, ratio, Color::white(70));
    pass.painter.text(layout.elapsed_anchor, LEFT_CENTER, format_duration(elapsed), LABEL_FONT, HUD_MUTED_TEXT);
    pass.painter.text(layout.duration_anchor, RIGHT_CENTER, format_duration(duration), LABEL_FONT, HUD_MUTED_TEXT);
}

} // namespace stillreel
