#pragma once

#include "core/picture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace stillreel {

struct Loading {};
struct Playable {};
struct Unreadable {
    /// For the user.
    std::string text;
};
using LoadState = std::variant<Loading, Playable, Unreadable>;

struct LatestPicture {
    /// The number of pictures made so far.
    std::uint64_t serial = 0;
    SharedPicture picture;
};

/// One open video. One thread uses it at a time, and no operation waits. Times are seconds.
/// Destroying a deck stops it.
class Deck {
public:
    virtual ~Deck() = default;

    /// The file name, without folders.
    virtual std::string name() = 0;
    /// `Playable` is final: later errors come through `take_error`. The deck then stands at position 0.
    virtual LoadState poll() = 0;
    /// 0 while unknown, and for an endless stream.
    virtual double duration() = 0;
    /// 0 by 0 while unknown, and for a file without video.
    virtual VideoSize video_size() = 0;

    /// Starts with a short rise of the volume; at the end of the video, from 0 again.
    virtual void play() = 0;
    /// Pauses after a short fall of the volume.
    virtual void pause() = 0;
    /// Pauses at once, and stays where it is.
    virtual void stop() = 0;
    /// Clamps to the video, and clears the ended state.
    virtual void seek(double seconds) = 0;
    /// While a seek runs, its target.
    virtual double position() = 0;
    /// False again once the video has ended.
    virtual bool is_playing() = 0;
    virtual bool is_ended() = 0;

    /// Clamps to [0, 1]. A playing deck ramps to the new volume.
    virtual void set_volume(float volume) = 0;
    virtual void set_muted(bool muted) = 0;
    /// The size in pixels at which the video is shown. A hint.
    virtual void set_target_size(std::uint64_t width, std::uint64_t height) = 0;
    /// A rate that is not finite and positive means 1.
    virtual void set_rate(double rate) = 0;

    /// Frames a second, as seen lately; 0 while unknown.
    virtual double frame_rate() = 0;
    /// Asking is what makes the deck fetch its newest frame.
    virtual LatestPicture picture() = 0;
    /// The user message of an error that arose after the deck became playable; given once.
    virtual std::optional<std::string> take_error() = 0;
};

class DeckFactory {
public:
    virtual ~DeckFactory() = default;

    /// Starts loading. Never null: a deck that cannot be made is `Unreadable` at its first poll.
    virtual std::unique_ptr<Deck> open(const std::filesystem::path& path) = 0;
};

} // namespace stillreel
