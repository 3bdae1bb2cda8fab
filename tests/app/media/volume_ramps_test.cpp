/*
 * Checks how volume ramps step the engine's volume, pause it after a fade, and give way to one
 * another. The fixture collects the thread bodies instead of starting them and records what the
 * engine is told, so the order of steps is exact. The last test uses real threads to look for a
 * pause that comes too late.
 */
#include "app/media/volume_ramps.h"

#include "support/eventually.h"
#include "support/scoped_environment.h"

#include <atomic>

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lies outside the range of volumes, so a pause can stand in the same list as the steps and its
// place among them be checked.
constexpr float PAUSE = -1;

/// Ramps whose threads run when the test says so.
class Ramps : public testing::Test {
protected:
    /// Runs the waiting threads, the newest first, and gives what the engine was told since the last call.
    std::vector<float> run() {
        // Newest first means that a replaced ramp runs after its successor. If it were still
        // active, its steps would show at the end of the list.
        for (; !threads.empty(); threads.pop_back())
            threads.back()();
        return std::exchange(told, {});
    }

    // `told` and `threads` are declared before `ramps`, whose callbacks use them, and so are
    // destroyed after it.
    std::vector<float> told;
    std::vector<std::function<void()>> threads;
    bool threads_fail = false;
    std::optional<VolumeRamps> ramps{
        std::in_place,
        VolumeRamps::Engine{[this](float volume) { told.push_back(volume); }, [this] { told.push_back(PAUSE); }},
        [this](std::function<void()> body) -> Result<> {
            if (threads_fail)
                return fail("no thread");
            threads.push_back(std::move(body));
            return {};
        }};
};

TEST_F(Ramps, EachStartsWhereTheLastOneEnded) {
    // The volume starts at 1 and moves by 1/8, so the fade takes eight steps. The pause comes
    // after the step to 0.
    ramps->fade_and_pause();
    EXPECT_THAT(run(), ElementsAre(0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0, PAUSE));
    ramps->ramp_to(0.5);
    EXPECT_THAT(run(), ElementsAre(0.125, 0.25, 0.375, 0.5));
    // The volume is 0.5 here. A limit of 0.75 changes nothing, and the limit of 0.25 lowers it at
    // once, which is the first value below. The ramp then goes on from there.
    ramps->limit_to(0.75);
    ramps->limit_to(0.25);
    ramps->ramp_to(0.75);
    EXPECT_THAT(run(), ElementsAre(0.25, 0.375, 0.5, 0.625, 0.75));
}

TEST_F(Ramps, AStoppedFadeNeitherStepsNorPauses) {
    ramps->fade_and_pause();
    // Replaces the fade before it has taken a step, so the way down starts at 1, stops at 0.5 and
    // has no pause.
    ramps->ramp_to(0.5);
    EXPECT_THAT(run(), ElementsAre(0.875, 0.75, 0.625, 0.5));
    ramps->fade_and_pause();
    ramps->cancel();
    EXPECT_THAT(run(), IsEmpty());
    ramps->fade_and_pause();
    // The waiting body now outlives the ramps, so it can rely only on what it holds itself.
    ramps.reset();
    EXPECT_THAT(run(), IsEmpty());
}

// The goal must be reached even if no thread can be had: the fade jumps to 0 and still pauses, and
// the ramp jumps to 0.5.
TEST_F(Ramps, WithoutAThreadTheLastStepIsTakenAtOnce) {
    threads_fail = true;
    ramps->fade_and_pause();
    ramps->ramp_to(0.5);
    EXPECT_THAT(told, ElementsAre(0, PAUSE, 0.5));
}

TEST_F(Ramps, SilenceHidesTheStepsButTheyAreStillTaken) {
    {
        const ScopedEnvironment silent("STILLREEL_SILENT", "1");
        ramps->ramp_to(0.5);
        // Four steps lead from 1 to 0.5, and the engine hears 0 for each. The volume behind them
        // is kept, so the next ramp starts from 0.5 with 0.625.
        EXPECT_THAT(run(), ElementsAre(0, 0, 0, 0));
    }
    const ScopedEnvironment heard("STILLREEL_SILENT", "0");
    ramps->ramp_to(1);
    EXPECT_THAT(run(), ElementsAre(0.625, 0.75, 0.875, 1));
}

TEST(RampThreads, APlayDuringAFadeIsNeverPausedAfterwards) {
    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
    VolumeRamps ramps({[&](float step) { volume = step; }, [&] { paused = true; }});
    // Catches the fade after its first step, halfway, near its end and at 0, where the pause is
    // due next.
    for (const float last_step_seen : {0.875f, 0.5f, 0.125f, 0.0f}) {
        ramps.fade_and_pause();
        ASSERT_TRUE(eventually([&] { return volume <= last_step_seen; }));
        ramps.ramp_to(1);
        // Cleared after `ramp_to`, because the fade may still pause rightly until that call has
        // returned. A pause after it would leave a playing deck silent.
        paused = false;
        ASSERT_TRUE(eventually([&] { return volume == 1; }));
        EXPECT_FALSE(paused);
    }
}

} // namespace
} // namespace stillreel
