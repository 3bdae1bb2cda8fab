#include "app/media/mf.h"

#include "app/media/frame_timing.h"
#include "app/media/media_device.h"
#include "app/media/media_engine.h"
#include "app/media/volume_ramps.h"
#include "app/stats/stats.h"
#include "kit/base/text.h"
#include "kit/i18n/translate.h"

#include <algorithm>
#include <cmath>

namespace stillreel {
namespace {

/// A play this close to the end starts again.
constexpr double END_SLACK_SECONDS = 0.001;

/// The results of the engine's calls are ignored: what matters of a failure comes as an error event.
class MfDeck final : public Deck {
public:
    explicit MfDeck(const std::filesystem::path& path) : path_(path) { open_engine(0); }
    ~MfDeck() override {
        stop();
        close_engine();
    }

    std::string name() override { return path_text(path_.filename()); }

    LoadState poll() override {
        if (ready_)
            return Playable{};
        // One look, so that an error that arrives meanwhile cannot skip the retry.
        if (std::optional<std::string> message = deck_error_text()) {
            if (!engine_ || std::exchange(retried_, true))
                return Unreadable{std::move(*message)};
            close_engine();
            open_engine(MF_MEDIA_ENGINE_AUDIOONLY);
            return poll();
        }
        if (!events_->can_play())
            return Loading{};
        ready_ = true;
        seek(0);
        return Playable{};
    }

    double duration() override {
        const double seconds = engine_ ? engine_->GetDuration() : 0;
        return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    }

    VideoSize video_size() override {
        DWORD width = 0;
        DWORD height = 0;
        if (!engine_ || FAILED(engine_->GetNativeVideoSize(&width, &height)))
            return {};
        return {width, height};
    }

    void play() override {
        if (!engine_)
            return;
        ramps_->cancel();
        if (is_ended() || (duration() > 0 && position() >= duration() - END_SLACK_SECONDS))
            seek(0);
        // Coming down from the volume it was left at would be heard as a burst.
        if (engine_->IsPaused())
            ramps_->limit_to(effective_volume());
        playing_ = play_pending_ = true;
        repeat_play_request();
        ramps_->ramp_to(effective_volume());
    }

    void pause() override {
        if (!engine_)
            return;
        playing_ = play_pending_ = false;
        ramps_->fade_and_pause();
    }

    void stop() override {
        if (!engine_)
            return;
        playing_ = play_pending_ = false;
        ramps_->cancel();
        engine_->Pause();
    }

    void seek(double seconds) override {
        if (!engine_)
            return;
        const double end = duration();
        const double target = seconds > 0 ? std::min(seconds, end > 0 ? end : seconds) : 0;
        if (!playing_)
            engine_->Pause();
        events_->expect_seek();
        seek_target_ = target;
        if (ComPtr<IMFMediaEngineEx> extended; SUCCEEDED(engine_->QueryInterface(IID_PPV_ARGS(&extended))))
            extended->SetCurrentTimeEx(target, MF_MEDIA_ENGINE_SEEK_MODE_NORMAL);
        else
            engine_->SetCurrentTime(target);
    }

    double position() override {
        if (!engine_)
            return 0;
        repeat_play_request();
        if (seek_target_ && engine_->IsSeeking())
            return *seek_target_;
        seek_target_.reset();
        return engine_->GetCurrentTime();
    }

    bool is_playing() override {
        if (is_ended())
            playing_ = play_pending_ = false;
        return playing_;
    }

    bool is_ended() override { return events_->ended() || (engine_ && engine_->IsEnded()); }

    void set_volume(float volume) override {
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        follow_volume();
    }

    void set_muted(bool muted) override {
        muted_ = muted;
        follow_volume();
    }

    void set_target_size(std::uint64_t, std::uint64_t) override {}

    void set_rate(double wanted) override {
        if (!engine_)
            return;
        const double rate = std::isfinite(wanted) && wanted > 0 ? wanted : 1;
        engine_->SetDefaultPlaybackRate(rate);
        engine_->SetPlaybackRate(rate);
    }

    double frame_rate() override { return timing_.frame_rate(); }

    LatestPicture picture() override {
        if (!engine_)
            return {};
        repeat_play_request();
        // The Media Engine is not to be asked for frames in audio mode.
        if (retried_)
            return {};
        if (LONGLONG stamp = 0; engine_->OnVideoStreamTick(&stamp) == S_OK && stamp != timing_.last_stamp())
            make_picture(stamp);
        return latest_;
    }

    std::optional<std::string> take_error() override {
        if (!ready_ || error_reported_)
            return std::nullopt;
        std::optional<std::string> message = deck_error_text();
        error_reported_ = message.has_value();
        return message;
    }

private:
    /// Each engine has events of its own, so that nothing the first one said is taken for the second one's.
    void open_engine(DWORD flags) {
        events_ = std::make_shared<EngineEvents>();
        const auto created = create_media_engine(path_, events_, flags);
        if (!created)
            return events_->set_error(created.error());
        engine_ = *created;
        ramps_.emplace(VolumeRamps::Engine{[engine = engine_](float volume) { engine->SetVolume(volume); },
                                           [engine = engine_] { engine->Pause(); }});
    }

    void close_engine() {
        ramps_.reset();
        playing_ = play_pending_ = false;
        if (engine_)
            std::exchange(engine_, nullptr)->Shutdown();
    }

    std::optional<std::string> deck_error_text() {
        return events_->error().transform([&](const std::string& reason) {
            return translate_fill("Could not read the file {}: {}", name(), reason);
        });
    }

    /// An engine that is busy may drop a Play, so it is asked until it is seen running.
    void repeat_play_request() {
        if (play_pending_ && engine_->IsPaused())
            engine_->Play();
        else
            play_pending_ = false;
    }

    float effective_volume() const { return muted_ ? 0 : volume_; }

    void follow_volume() {
        if (is_playing())
            ramps_->ramp_to(effective_volume());
    }

    void make_picture(std::int64_t stamp) {
        const auto [width, height] = video_size();
        if (width == 0)
            return;
        timing_.add(stamp);
        record_stats(stats_event::Picture{width, height});
        latest_ = {latest_.serial + 1, std::make_shared<const Picture>(EngineFrame{engine_, width, height, stamp})};
    }

    const std::filesystem::path path_;
    std::shared_ptr<EngineEvents> events_;
    /// Null when it could not be made; `events_` then holds the reason.
    std::shared_ptr<IMFMediaEngine> engine_;
    /// There whenever the engine is.
    std::optional<VolumeRamps> ramps_;

    /// The second attempt, without video, has been made: the engine, if any, is in audio mode.
    bool retried_ = false;
    bool ready_ = false;
    bool error_reported_ = false;
    bool playing_ = false;
    bool play_pending_ = false;
    bool muted_ = false;
    float volume_ = 1;
    std::optional<double> seek_target_;
    FrameTiming timing_;
    LatestPicture latest_;
};

} // namespace

std::unique_ptr<Deck> open_mf_deck(const std::filesystem::path& path) {
    join_com_apartment();
    return std::make_unique<MfDeck>(path);
}

} // namespace stillreel
