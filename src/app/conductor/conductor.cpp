#include "app/conductor/conductor.h"

#include "app/conductor/tick.h"
#include "kit/base/panic.h"
#include "kit/base/thread.h"

#include <utility>

namespace stillreel {
namespace {

/// Takes the state by value, so that the decks are closed on the thread that opened them.
void conductor_thread(Conductor conductor) {
    while (!conductor.quit) {
        conductor_tick(conductor);
        precise_sleep(tick_interval(conductor));
    }
}

} // namespace

ConductorLink start_conductor(ConductorSetup setup) {
    const auto conductor = std::make_shared<Conductor>(std::move(setup));
    const ConductorLink link{conductor->commands.sender(), conductor->view};
    if (const Result<> started = spawn_thread("conductor", [conductor] { conductor_thread(std::move(*conductor)); });
        !started)
        panic("the conductor thread: " + started.error());
    return link;
}

} // namespace stillreel
