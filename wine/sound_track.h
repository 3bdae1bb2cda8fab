#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace stillreel::wine {

/// Samples are floats; a frame is one sample of each channel.
struct SoundFormat {
    std::uint32_t frames_per_second = 0;
    std::uint32_t channels = 0;
    std::uint32_t channel_mask = 0;
};

struct SoundChunk {
    double time = 0;
    std::vector<float> samples;
};

/// The decoded sound around the playback position.
///
/// Sound follows the clock, at its own pitch whatever the rate: it is played straight on until it has drifted from
/// the clock, and then spliced to a place near the clock where the waveform is alike.
class SoundTrack {
public:
    /// The length of what `render` makes.
    static constexpr double BLOCK_SECONDS = 0.005;

    explicit SoundTrack(SoundFormat format = {}) : format_(format) {}

    void append(const SoundChunk& chunk);
    void forget_before(double time);
    void clear();

    /// Appends the block that is to be heard when the clock shows `time`. Its volume glides to `volume`.
    void render(double time, float volume, std::vector<float>& output);

private:
    using Frame = std::int64_t;

    Frame frame_at(double time) const;
    Frame end() const;
    /// Silence outside what is kept.
    float sample(Frame frame, std::uint32_t channel) const;
    std::vector<float> mono(Frame first, Frame count) const;
    Frame most_alike(Frame model, Frame around) const;

    SoundFormat format_;
    std::deque<float> samples_;
    Frame first_ = 0;
    /// Where the last block ended.
    std::optional<Frame> next_;
    std::optional<float> volume_;
};

} // namespace stillreel::wine
