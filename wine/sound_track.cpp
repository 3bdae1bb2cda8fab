/*
 * Keeps decoded sound as one unbroken run of frames and cuts short blocks out of it for the
 * device. `first_` ties the run to the clock: it is the frame number of the oldest sample kept.
 * Appending extends the run at its end and forgetting trims its front. Rendering reads on from
 * `next_`, and moves it only when it has strayed too far from the clock.
 */
#include "sound_track.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stillreel::wine {
namespace {

/// Above the jitter of the device's fill level, and below what anybody notices against the picture.
constexpr double LARGEST_DRIFT_SECONDS = 0.025;
/// Each way; together a whole period of a deep voice.
constexpr double SEARCH_SECONDS = 0.007;
constexpr double COMPARED_SECONDS = 0.010;
/// Stamps are rounded. Only a chunk that is further off than this follows a real gap or overlap.
constexpr double STAMP_SLACK_SECONDS = 0.05;
constexpr double LONGEST_FILLED_GAP_SECONDS = 10;

} // namespace

void SoundTrack::append(const SoundChunk& chunk) {
    const Frame start = frame_at(chunk.time);
    if (samples_.empty() || start < first_ || start - end() > frame_at(LONGEST_FILLED_GAP_SECONDS)) {
        samples_.clear();
        first_ = start;
    } else if (std::abs(start - end()) > frame_at(STAMP_SLACK_SECONDS)) {
        // Fills a gap with silence or cuts off an overlap. With sound kept up to 1.0 s at 48000
        // frames a second, a chunk at 1.1 s adds 4800 silent frames, and one at 0.9 s removes the
        // last 4800.
        samples_.resize((start - first_) * format_.channels);
    }
    samples_.append_range(chunk.samples);
}

void SoundTrack::forget_before(double time) {
    if (samples_.empty())
        return;
    // Clamped, so a time before the run removes nothing and one after it empties the run.
    const Frame count = std::clamp(frame_at(time), first_, end()) - first_;
    samples_.erase(samples_.begin(), samples_.begin() + count * format_.channels);
    first_ += count;
}

// Without `next_` the next block starts right at the clock. `volume_` stays, so the volume still
// glides from where it was.
void SoundTrack::clear() {
    samples_.clear();
    next_.reset();
}

void SoundTrack::render(double time, float volume, std::vector<float>& output) {
    const Frame wanted = frame_at(time);
    const Frame from = next_.value_or(wanted);
    // When both places are the same, the blend below yields the plain samples.
    const Frame to = std::abs(from - wanted) > frame_at(LARGEST_DRIFT_SECONDS) ? most_alike(from, wanted) : from;
    const Frame count = frame_at(BLOCK_SECONDS);
    for (Frame index = 0; index < count; ++index) {
        // Reaches exactly 1 on the last frame, so the next block carries on from the new place and
        // volume without a step.
        const float progress = (index + 1.0f) / count;
        const float gain = std::lerp(volume_.value_or(volume), volume, progress);
        for (std::uint32_t channel = 0; channel < format_.channels; ++channel)
            output.push_back(gain * std::lerp(sample(from + index, channel), sample(to + index, channel), progress));
    }
    next_ = to + count;
    volume_ = volume;
}

SoundTrack::Frame SoundTrack::frame_at(double time) const {
    return std::llround(time * format_.frames_per_second);
}

SoundTrack::Frame SoundTrack::end() const {
    return first_ + samples_.size() / format_.channels;
}

float SoundTrack::sample(Frame frame, std::uint32_t channel) const {
    // Signed, so frames before the run give a negative index and count as silence.
    const Frame index = (frame - first_) * format_.channels + channel;
    return index >= 0 && index < std::ssize(samples_) ? samples_[index] : 0;
}

std::vector<float> SoundTrack::mono(Frame first, Frame count) const {
    std::vector<float> mixed(count);
    for (Frame index = 0; index < count; ++index) {
        for (std::uint32_t channel = 0; channel < format_.channels; ++channel)
            mixed[index] += sample(first + index, channel);
    }
    return mixed;
}

// At 48000 frames a second, 480 frames are compared at shifts from -336 to 336, which takes 336 +
// 336 + 480 = 1152 offered frames.
SoundTrack::Frame SoundTrack::most_alike(Frame model, Frame around) const {
    const Frame reach = frame_at(SEARCH_SECONDS);
    const std::vector<float> wanted = mono(model, frame_at(COMPARED_SECONDS));
    const std::vector<float> offered = mono(around - reach, 2 * reach + wanted.size());
    const auto distance = [&](Frame shift) {
        return std::inner_product(wanted.begin(), wanted.end(), offered.begin() + reach + shift, 0.0f, std::plus(),
                                  [](float a, float b) { return (a - b) * (a - b); });
    };
    // Begins with no shift and replaces it only for a strictly better match, so in silence the
    // result is the clock's own place.
    Frame best = 0;
    float least = distance(best);
    for (Frame shift = -reach; shift <= reach; ++shift) {
        if (const float candidate = distance(shift); candidate < least) {
            least = candidate;
            best = shift;
        }
    }
    return around + best;
}

} // namespace stillreel::wine
