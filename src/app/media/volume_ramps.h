#pragma once

#include "kit/base/result.h"

#include <functional>
#include <memory>

namespace stillreel {

/// Whether STILLREEL_SILENT asks that nothing be heard.
bool silent_requested();

Result<> start_ramp_thread(std::function<void()> body);

/// Moves the volume of one engine in small steps, because a jump is heard as a click.
///
/// Each ramp runs on a short-lived thread. Every call stops the ramp before it where it is: once the call has
/// returned, that ramp does nothing more to the engine. Destruction does the same.
class VolumeRamps {
public:
    /// Called on any thread, one at a time. A ramp keeps them alive until it ends.
    struct Engine {
        std::function<void(float)> set_volume;
        std::function<void()> pause;
    };
    using ThreadStarter = std::function<Result<>(std::function<void()>)>;

    /// The engine is at full volume.
    explicit VolumeRamps(Engine engine, ThreadStarter start_thread = start_ramp_thread);
    ~VolumeRamps();
    VolumeRamps(const VolumeRamps&) = delete;
    VolumeRamps& operator=(const VolumeRamps&) = delete;

    void ramp_to(float volume);
    void fade_and_pause();
    /// Jumps down to `volume` when the engine is louder. For an engine that does not play.
    void limit_to(float volume);
    void cancel();

private:
    struct Shared;
    struct Ramp;

    void start(float target, int steps, bool then_pause);

    std::shared_ptr<Shared> shared_;
    ThreadStarter start_thread_;
};

} // namespace stillreel
