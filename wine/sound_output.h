#pragma once

#include "common.h"
#include "sound_track.h"

#include <audioclient.h>

namespace stillreel::wine {

/// A stream to the default sound device. For one thread.
class SoundOutput {
public:
    explicit SoundOutput(SoundFormat format) : format_(format) {}

    HRESULT open();
    bool is_open() const { return client_ != nullptr; }
    /// How much has been written and not played yet.
    HRESULT queued(double& seconds) const;
    /// At most a quarter of a second may be queued.
    HRESULT write(std::span<const float> samples);
    /// Rests the device until the next write.
    void stop();
    /// Lets go of the device until the next write. Wine polls even a stopped stream a hundred times a second.
    void close() { *this = SoundOutput(format_); }

private:
    SoundFormat format_;
    ComPtr<IAudioClient> client_;
    ComPtr<IAudioRenderClient> renderer_;
    bool started_ = false;
};

} // namespace stillreel::wine
