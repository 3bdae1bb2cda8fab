// deck_driver VIDEO STEP...: works a real deck without a window, and exits with it open, as the player does.
// A step is play, pause, mute, unmute, volume=V, rate=R, or for=SECONDS of the video, or wait=SECONDS of the clock.

#include "app/media/mf.h"
#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "support/eventually.h"

#include <span>

namespace stillreel {
namespace {

bool take_step(Deck& deck, std::string_view step) {
    const std::vector<std::string_view> words = split(step, "=");
    const std::string_view name = words.front();
    const double value = words.size() > 1 ? std::stod(std::string(words[1])) : 0;
    if (name == "play")
        deck.play();
    else if (name == "pause")
        deck.pause();
    else if (name == "mute" || name == "unmute")
        deck.set_muted(name == "mute");
    else if (name == "volume")
        deck.set_volume(value);
    else if (name == "rate")
        deck.set_rate(value);
    else if (name == "wait")
        precise_sleep(Seconds(value));
    else
        return name == "for" && eventually([&, end = deck.position() + value] { return deck.position() >= end; });
    return true;
}

} // namespace
} // namespace stillreel

int wmain(int count, wchar_t** arguments) {
    using namespace stillreel;
    const auto deck = open_mf_deck(arguments[1]);
    bool fine = eventually([&] { return std::holds_alternative<Playable>(deck->poll()); });
    for (const wchar_t* step : std::span(arguments, count).subspan(2))
        fine = fine && take_step(*deck, to_utf8(step));
    // As the player ends: ExitProcess would have the sound libraries clean up after killing their threads.
    TerminateProcess(GetCurrentProcess(), fine ? 0 : 1);
}
