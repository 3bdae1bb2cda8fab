#include "app/media/volume_ramps.h"

#include "kit/base/environment.h"
#include "kit/base/thread.h"
#include "kit/base/time.h"

#include <cstdint>
#include <mutex>

namespace stillreel {
namespace {

constexpr Seconds STEP_TIME{0.005};
constexpr int VOLUME_STEPS = 4;
constexpr int FADE_STEPS = 8;

} // namespace

bool silent_requested() {
    const std::optional<std::filesystem::path> value = environment_path("STILLREEL_SILENT");
    return value && !value->empty() && *value != "0";
}

Result<> start_ramp_thread(std::function<void()> body) {
    return spawn_thread("ramp", std::move(body));
}

struct VolumeRamps::Shared {
    const Engine engine;
    /// Held from the look at the generation to the end of the step. Otherwise a fade could still pause the engine
    /// just after a play had found it running.
    std::mutex mutex;
    std::uint64_t ramp_generation = 0;
    float applied_volume = 1;

    void apply(float volume) {
        applied_volume = volume;
        engine.set_volume(silent_requested() ? 0 : volume);
    }
};

struct VolumeRamps::Ramp {
    std::shared_ptr<Shared> shared;
    std::uint64_t number;
    float from;
    float target;
    int steps;
    bool then_pause;

    /// False when the ramp has been stopped.
    bool take_step(int step) const {
        const std::lock_guard lock(shared->mutex);
        if (shared->ramp_generation != number)
            return false;
        const bool last = step == steps;
        shared->apply(last ? target : from + (target - from) * step / steps);
        if (last && then_pause)
            shared->engine.pause();
        return true;
    }

    void operator()() const {
        for (int step = 1; step <= steps; ++step) {
            precise_sleep(STEP_TIME);
            if (!take_step(step))
                return;
        }
    }
};

VolumeRamps::VolumeRamps(Engine engine, ThreadStarter start_thread)
    : shared_(std::make_shared<Shared>(std::move(engine))), start_thread_(std::move(start_thread)) {}

VolumeRamps::~VolumeRamps() {
    cancel();
}

void VolumeRamps::ramp_to(float volume) {
    start(volume, VOLUME_STEPS, false);
}

void VolumeRamps::fade_and_pause() {
    start(0, FADE_STEPS, true);
}

void VolumeRamps::limit_to(float volume) {
    const std::lock_guard lock(shared_->mutex);
    ++shared_->ramp_generation;
    if (shared_->applied_volume > volume)
        shared_->apply(volume);
}

void VolumeRamps::cancel() {
    const std::lock_guard lock(shared_->mutex);
    ++shared_->ramp_generation;
}

void VolumeRamps::start(float target, int steps, bool then_pause) {
    std::unique_lock lock(shared_->mutex);
    const Ramp ramp{shared_, ++shared_->ramp_generation, shared_->applied_volume, target, steps, then_pause};
    lock.unlock();
    // A click is better than a video that plays on, or is heard, against the user's wish.
    if (!start_thread_(ramp))
        ramp.take_step(steps);
}

} // namespace stillreel
