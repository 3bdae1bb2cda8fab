#pragma once

#include "media_file.h"

#include "kit/base/time.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include <mfmediaengine.h>

namespace stillreel::wine {

class SoundOutput;

struct PlaybackStatus {
    /// None until the file is open.
    std::optional<MediaInfo> info;
    double position = 0;
    double rate = 1;
    double volume = 1;
    bool muted = false;
    bool paused = true;
    bool seeking = false;
    bool ended = false;
    bool shut_down = false;
};

/// One file being played. The monotonic clock leads; picture and sound both follow it, so it makes no difference
/// whether there is sound.
///
/// Three threads of its own decode, feed the sound device and deliver events. They keep this object alive until they
/// end, so no call waits for a decoder or a device. Any thread may call.
class Playback : public std::enable_shared_from_this<Playback> {
public:
    explicit Playback(ComPtr<IMFMediaEngineNotify> listener) : listener_(std::move(listener)) {}

    HRESULT load(std::wstring url, bool audio_only);
    /// No event is delivered once this returns.
    void shut_down();

    // All of these fail after `shut_down`.
    /// Plays, at `rate` from now on.
    HRESULT play(double rate);
    HRESULT pause();
    HRESULT seek(double time);
    HRESULT set_rate(double rate);
    HRESULT set_volume(double volume);
    HRESULT set_muted(bool muted);
    /// Makes the frame that is due the shown one. S_FALSE when it is that already.
    HRESULT show_due_frame(double& time);
    HRESULT shown_frame(VideoFrame& frame);

    PlaybackStatus status();

private:
    using Lock = std::unique_lock<std::mutex>;

    struct Event {
        MF_MEDIA_ENGINE_EVENT kind;
        DWORD_PTR error = 0;
        HRESULT code = S_OK;
    };

    struct Progress {
        /// The time of the last sample.
        std::optional<double> reached;
        bool finished = false;
    };

    template <class Change>
    HRESULT change(Change apply);
    HRESULT start_thread(std::function<void()> body);
    void raise(Event event);
    void rest(Lock& lock);

    bool running() const;
    void advance_clock();
    double decoded_limit() const;
    double end_time() const;

    void decode(const std::wstring& url, bool audio_only);
    HRESULT decode_until_shutdown(MediaFile& file);
    HRESULT read_start(MediaFile& file, double time, std::vector<Decoded>& start);
    void start_over(std::vector<Decoded> start);
    std::optional<Stream> hungry_stream() const;
    void accept(Decoded decoded);

    void feed_sound(SoundFormat format);
    HRESULT top_up(SoundOutput& output, Lock& lock);
    void deliver_events();

    std::mutex mutex_;
    std::condition_variable changed_;
    PlaybackStatus status_;
    /// When `status_.position` was last brought up to date.
    Instant clock_read_;
    bool failed_ = false;
    /// The latest seek that the decoder has not begun.
    std::optional<double> wanted_seek_;
    Progress video_progress_;
    Progress sound_progress_;
    /// The first one is due.
    std::deque<VideoFrame> frames_;
    VideoFrame shown_;
    SoundTrack sound_;
    std::deque<Event> events_;

    /// Held during a callback, which may itself shut the engine down.
    std::recursive_mutex listener_mutex_;
    ComPtr<IMFMediaEngineNotify> listener_;
};

} // namespace stillreel::wine
