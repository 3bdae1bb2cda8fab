/*
 * Plays one file with up to three threads that share their state under one mutex: one decodes into
 * the queues, one feeds the sound device and one calls the listener. No thread owns the clock:
 * advance_clock works out the position from the time gone by whenever it is called, drops frames
 * that are past and notices the end. Public calls alter the state through change, which wakes the
 * threads, and a seek is left in wanted_seek_ for the decoder. Calls into the file, the device and
 * the listener are made without the mutex, because they may block or, like the listener, ask for
 * the status.
 */
#include "playback.h"

#include "sound_output.h"

#include "kit/base/overloaded.h"
#include "kit/base/thread.h"

#include <algorithm>

namespace stillreel::wine {
namespace {

/// How often the threads look at the clock while it runs.
constexpr Seconds TICK{0.005};
// Bounds the memory that decoded frames take. The frame due now counts as one of them.
constexpr std::size_t QUEUED_FRAMES = 6;
constexpr double SOUND_AHEAD_SECONDS = 0.5;
constexpr double SOUND_BEHIND_SECONDS = 0.2;
/// Enough to ride out a busy machine, and little enough for a pause to be heard at once.
constexpr double DEVICE_QUEUE_SECONDS = 0.08;
/// After it, the sound device is given back.
constexpr Seconds LONG_PAUSE(5);
/// The clock waits for a decoder that is further behind than this.
constexpr double LARGEST_LAG_SECONDS = 0.3;
/// A file whose samples stop longer than this before its stated end was cut short, and ends there.
constexpr double LONGEST_LAST_SAMPLE_SECONDS = 1;

} // namespace

template <class Change>
HRESULT Playback::change(Change apply) {
    const Lock lock(mutex_);
    if (status_.shut_down)
        return MF_E_SHUTDOWN;
    // Must come before the change, so that time already gone by counts under the old state. If 0.1
    // seconds have passed when the rate goes from 1 to 2, they add 0.1 and not 0.2.
    advance_clock();
    apply();
    changed_.notify_all();
    return S_OK;
}

HRESULT Playback::load(std::wstring url, bool audio_only) {
    // Queued before any thread exists, so it is the first event delivered. After a shutdown it
    // fails, and no thread is started.
    RETURN_IF_FAILED(change([&] { raise({MF_MEDIA_ENGINE_EVENT_LOADSTART}); }));
    RETURN_IF_FAILED(start_thread([this] { deliver_events(); }));
    return start_thread([=, this] { decode(url, audio_only); });
}

void Playback::shut_down() {
    change([&] {
        status_ = {.shut_down = true};
        frames_.clear();
        shown_ = {};
        sound_ = SoundTrack();
    });
    // Waits until an EventNotify on another thread has returned, so that none begins afterwards.
    // The other mutex is free by now, or a listener asking for the status in that call would
    // deadlock with this one.
    const std::lock_guard lock(listener_mutex_);
    listener_.Reset();
}

HRESULT Playback::play(double rate) {
    // Reaching the end has also set `paused`, so a replay raises PLAY and PLAYING like any other
    // resume.
    if (status().ended)
        RETURN_IF_FAILED(seek(0));
    return change([&] {
        if (std::exchange(status_.rate, rate) != rate)
            raise({MF_MEDIA_ENGINE_EVENT_RATECHANGE});
        if (std::exchange(status_.paused, false)) {
            raise({MF_MEDIA_ENGINE_EVENT_PLAY});
            raise({MF_MEDIA_ENGINE_EVENT_PLAYING});
        }
    });
}

HRESULT Playback::pause() {
    return change([&] {
        if (!std::exchange(status_.paused, true))
            raise({MF_MEDIA_ENGINE_EVENT_PAUSE});
    });
}

HRESULT Playback::seek(double time) {
    return change([&] {
        // Without an open file, or after an error, the call succeeds and does nothing.
        if (!status_.info || failed_)
            return;
        // The position shows the target at once, while `seeking` holds the clock until the decoder
        // has the samples. A newer seek simply replaces one that has not been started.
        wanted_seek_ = status_.position = std::clamp(time, 0.0, status_.info->duration);
        status_.seeking = true;
        status_.ended = false;
        raise({MF_MEDIA_ENGINE_EVENT_SEEKING});
    });
}

HRESULT Playback::set_rate(double rate) {
    return change([&] {
        if (std::exchange(status_.rate, rate) != rate)
            raise({MF_MEDIA_ENGINE_EVENT_RATECHANGE});
    });
}

HRESULT Playback::set_volume(double volume) {
    return change([&] {
        if (std::exchange(status_.volume, volume) != volume)
            raise({MF_MEDIA_ENGINE_EVENT_VOLUMECHANGE});
    });
}

HRESULT Playback::set_muted(bool muted) {
    return change([&] {
        if (std::exchange(status_.muted, muted) != muted)
            raise({MF_MEDIA_ENGINE_EVENT_VOLUMECHANGE});
    });
}

HRESULT Playback::show_due_frame(double& time) {
    const Lock lock(mutex_);
    if (status_.shut_down)
        return MF_E_SHUTDOWN;
    advance_clock();
    // The buffer's address can stand for the frame, because shown_ keeps that buffer alive and no
    // new one can get the same address.
    if (frames_.empty() || frames_.front().buffer.Get() == shown_.buffer.Get())
        return S_FALSE;
    shown_ = frames_.front();
    time = shown_.time;
    return S_OK;
}

HRESULT Playback::shown_frame(VideoFrame& frame) {
    const Lock lock(mutex_);
    if (status_.shut_down)
        return MF_E_SHUTDOWN;
    // Stays the same until the next tick finds another frame, even across a seek. Before the first
    // such tick there is no buffer, and the request fails.
    frame = shown_;
    return frame.buffer ? S_OK : MF_E_INVALIDREQUEST;
}

PlaybackStatus Playback::status() {
    const Lock lock(mutex_);
    advance_clock();
    return status_;
}

HRESULT Playback::start_thread(std::function<void()> body) {
    // The captured pointer keeps the object alive for as long as the thread runs, so the body may
    // use `this` freely.
    const Result<> started = spawn_thread("media engine", [keep_alive = shared_from_this(), body = std::move(body)] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        body();
        CoUninitialize();
    });
    return started ? S_OK : E_OUTOFMEMORY;
}

void Playback::raise(Event event) {
    events_.push_back(event);
    changed_.notify_all();
}

/// Until the next tick, or while the clock stands until something changes.
void Playback::rest(Lock& lock) {
    // A running clock changes the position without notifying anyone, hence the timed wait. After a
    // shutdown there is no wait at all, since change no longer notifies.
    if (running())
        changed_.wait_for(lock, TICK);
    else if (!status_.shut_down)
        changed_.wait(lock);
    advance_clock();
}

// The clock

bool Playback::running() const {
    return status_.info && !status_.paused && !status_.seeking && !failed_;
}

void Playback::advance_clock() {
    const Instant now = monotonic_now();
    // The reading is renewed even while the clock stands. Otherwise the length of a pause would be
    // added to the position on resuming.
    const Seconds elapsed = now - std::exchange(clock_read_, now);
    if (!running())
        return;
    // The max with the present position lets a late decoder or an earlier end stop the clock, but
    // never turn it back. If the slower track has reached 1.9, the position stops at 2.2, and the
    // time spent waiting is not made up.
    const double limit = std::max(std::min(decoded_limit(), end_time()), status_.position);
    status_.position = std::min(status_.position + elapsed.count() * status_.rate, limit);
    // A frame goes only when its successor is due, so the front is the one to show. With frames at
    // 0, 0.04 and 0.08 and the position at 0.05, the first is dropped. The last one stays, however
    // old.
    while (frames_.size() > 1 && frames_[1].time <= status_.position)
        frames_.pop_front();
    sound_.forget_before(status_.position - SOUND_BEHIND_SECONDS);
    if (status_.position >= end_time()) {
        // Setting `paused` stops the clock, so the two events are raised once.
        status_.ended = status_.paused = true;
        raise({MF_MEDIA_ENGINE_EVENT_PAUSE});
        raise({MF_MEDIA_ENGINE_EVENT_ENDED});
    }
}

double Playback::decoded_limit() const {
    const auto limit = [](const Progress& progress) {
        // A finished track holds nothing back, and neither does one the file lacks, which
        // start_over marks as finished.
        return progress.finished ? INFINITY : progress.reached.value_or(0) + LARGEST_LAG_SECONDS;
    };
    return std::min(limit(video_progress_), limit(sound_progress_));
}

double Playback::end_time() const {
    // Needs status_.info to be set. Until both tracks are finished, a late sample may still come,
    // so the stated duration holds.
    if (!video_progress_.finished || !sound_progress_.finished)
        return status_.info->duration;
    // An empty optional is less than any value, so a track without samples does not count. If 60
    // seconds are stated, a last sample at 20 ends playback at 21, and one at 59.5 ends it at 60.
    const double last_sample = std::max(video_progress_.reached, sound_progress_.reached).value_or(0);
    return std::min(status_.info->duration, last_sample + LONGEST_LAST_SAMPLE_SECONDS);
}

// The decoder's thread

void Playback::decode(const std::wstring& url, bool audio_only) {
    MediaFile file;
    std::vector<Decoded> start;
    const auto report = [&](MF_MEDIA_ENGINE_ERR error, HRESULT code) {
        change([&] {
            // Nothing resets this, so the clock stands and seeks are ignored from here on.
            failed_ = true;
            status_.seeking = false;
            raise({MF_MEDIA_ENGINE_EVENT_ERROR, error, code});
        });
    };

    HRESULT code = file.open(url, audio_only);
    if (SUCCEEDED(code))
        code = read_start(file, 0, start);
    if (FAILED(code))
        return report(MF_MEDIA_ENGINE_ERR_SRC_NOT_SUPPORTED, code);

    code = change([&] {
        // The info has to be in place before start_over, which reads it to see which tracks exist.
        status_.info = file.info();
        sound_ = SoundTrack(file.info().sound.value_or(SoundFormat{}));
        start_over(std::move(start));
        for (const auto kind :
             {MF_MEDIA_ENGINE_EVENT_DURATIONCHANGE, MF_MEDIA_ENGINE_EVENT_LOADEDMETADATA,
              MF_MEDIA_ENGINE_EVENT_LOADEDDATA, MF_MEDIA_ENGINE_EVENT_CANPLAY, MF_MEDIA_ENGINE_EVENT_CANPLAYTHROUGH})
            raise({kind});
    });
    // If this thread cannot be started, playback goes on without sound.
    if (SUCCEEDED(code) && file.info().sound)
        start_thread([this, format = *file.info().sound] { feed_sound(format); });
    if (code = decode_until_shutdown(file); FAILED(code))
        report(MF_MEDIA_ENGINE_ERR_DECODE, code);
}

HRESULT Playback::decode_until_shutdown(MediaFile& file) {
    Lock lock(mutex_);
    while (!status_.shut_down) {
        // Taken out before the file is touched, so that a seek arriving during the reads is seen
        // as a new one and done in the next round.
        if (const std::optional<double> time = std::exchange(wanted_seek_, std::nullopt)) {
            lock.unlock();
            std::vector<Decoded> start;
            RETURN_IF_FAILED(file.seek(*time));
            RETURN_IF_FAILED(read_start(file, *time, start));
            change([&] {
                // Even when a later seek waits, its frame is shown meanwhile.
                start_over(std::move(start));
                status_.seeking = wanted_seek_.has_value();
                if (!status_.seeking)
                    raise({MF_MEDIA_ENGINE_EVENT_SEEKED});
            });
            lock.lock();
        } else if (const std::optional<Stream> stream = hungry_stream()) {
            lock.unlock();
            Decoded decoded;
            RETURN_IF_FAILED(file.read(*stream, decoded));
            lock.lock();
            // A shutdown may have emptied the queues during the read, and they must stay empty. A
            // sample made stale by a new seek does no harm, as start_over clears it.
            if (!status_.shut_down)
                accept(std::move(decoded));
        } else {
            rest(lock);
        }
    }
    return S_OK;
}

/// Reads what it takes to play from `time`: the frame of that moment, the next one, and the first sound.
HRESULT Playback::read_start(MediaFile& file, double time, std::vector<Decoded>& start) {
    // Each frame up to `time` replaces the one before, and the first later one ends the loop. For
    // 1.05, frames at 1.00, 1.04 and 1.08 leave the last two. Video must be read before sound,
    // because the clear would throw sound away as well.
    for (bool more = file.info().video.has_value(); more;) {
        Decoded decoded;
        RETURN_IF_FAILED(file.read(Stream::Video, decoded));
        const auto* frame = std::get_if<VideoFrame>(&decoded);
        more = frame && frame->time <= time;
        if (more)
            start.clear();
        start.push_back(std::move(decoded));
    }
    for (bool more = file.info().sound.has_value(); more;) {
        RETURN_IF_FAILED(file.read(Stream::Sound, start.emplace_back()));
        const auto* chunk = std::get_if<SoundChunk>(&start.back());
        // Reads on until a chunk starts more than 0.16 seconds after `time`, twice what the device
        // queue is filled to, so sound can start without waiting for the decoder.
        more = chunk && chunk->time <= time + 2 * DEVICE_QUEUE_SECONDS;
    }
    return S_OK;
}

void Playback::start_over(std::vector<Decoded> start) {
    frames_.clear();
    sound_.clear();
    video_progress_ = {.finished = !status_.info->video};
    sound_progress_ = {.finished = !status_.info->sound};
    for (Decoded& decoded : start)
        accept(std::move(decoded));
}

/// Sound comes first: a gap in it is worse than a late frame.
std::optional<Stream> Playback::hungry_stream() const {
    // An empty `reached` is less than any number, so a track that has just started over is read
    // first. At position 3, sound is read until a chunk starts at 3.5 or later.
    if (!sound_progress_.finished && sound_progress_.reached < status_.position + SOUND_AHEAD_SECONDS)
        return Stream::Sound;
    if (!video_progress_.finished && frames_.size() < QUEUED_FRAMES)
        return Stream::Video;
    return std::nullopt;
}

void Playback::accept(Decoded decoded) {
    std::visit(Overloaded{[&](VideoFrame& frame) {
                              video_progress_.reached = frame.time;
                              frames_.push_back(std::move(frame));
                          },
                          [&](const SoundChunk& chunk) {
                              sound_progress_.reached = chunk.time;
                              sound_.append(chunk);
                          },
                          [&](EndOfStream end) {
                              (end.stream == Stream::Video ? video_progress_ : sound_progress_).finished = true;
                          }},
               decoded);
}

// The sound's thread

/// Without a device, or once it fails, playback goes on in silence.
void Playback::feed_sound(SoundFormat format) {
    SoundOutput output(format);
    if (FAILED(output.open()))
        return;
    Lock lock(mutex_);
    // A successful top_up returns with the mutex held, a failed one may not, so the loop must end
    // there without reading the state again.
    while (!status_.shut_down && SUCCEEDED(top_up(output, lock))) {
    }
}

/// What is queued at a pause is played out, so that a fade before the pause is heard.
HRESULT Playback::top_up(SoundOutput& output, Lock& lock) {
    lock.unlock();
    double queued = 0;
    RETURN_IF_FAILED(output.queued(queued));
    lock.lock();
    advance_clock();
    const bool idle = !running() && queued == 0;
    std::vector<float> samples;
    if (running() && status_.position < decoded_limit()) {
        // A block written now is heard only after what is already queued. At position 10, rate 2
        // and 0.05 seconds queued, it has to start at 10.1.
        for (; queued < DEVICE_QUEUE_SECONDS; queued += SoundTrack::BLOCK_SECONDS)
            sound_.render(status_.position + queued * status_.rate, status_.muted ? 0 : status_.volume, samples);
    }
    lock.unlock();
    RETURN_IF_FAILED(output.write(samples));
    if (idle)
        output.stop();
    lock.lock();
    // While sound plays or drains, the queue is checked every tick. An idle device that is still
    // open waits for playback to resume and is closed after the long pause, and a closed one just
    // rests.
    if (!idle) {
        changed_.wait_for(lock, TICK);
    } else if (!output.is_open()) {
        rest(lock);
    } else if (!changed_.wait_for(lock, LONG_PAUSE, [&] { return running() || status_.shut_down; })) {
        lock.unlock();
        output.close();
        lock.lock();
    }
    return S_OK;
}

// The events' thread

void Playback::deliver_events() {
    Lock lock(mutex_);
    while (!status_.shut_down) {
        if (events_.empty()) {
            // Resting advances the clock, which may itself raise the events of the end, so the
            // queue is checked again afterwards.
            rest(lock);
            continue;
        }
        const Event event = events_.front();
        events_.pop_front();
        lock.unlock();
        {
            const std::lock_guard listening(listener_mutex_);
            // A shutdown since the mutex was released has reset the listener, and the event is
            // then dropped.
            if (const ComPtr<IMFMediaEngineNotify> listener = listener_)
                listener->EventNotify(event.kind, event.error, event.code);
        }
        lock.lock();
    }
}

} // namespace stillreel::wine
