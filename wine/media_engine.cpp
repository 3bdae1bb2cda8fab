/*
 * Puts the media engine interface in front of a shared Playback: setters check their arguments and
 * pass them on, and getters of playback state take a fresh status for each call. A frame takes two
 * calls: OnVideoStreamTick makes the due frame the shown one and gives its time, then
 * TransferVideoFrame copies the shown one into the caller's surface, through the managed device
 * when there is one. create_engine opens the device handle before it makes the engine, so a
 * manager without a device already fails the creation.
 */
#include "media_engine.h"

#include "engine_setup.h"
#include "frame_transfer.h"
#include "managed_device.h"
#include "playback.h"
#include "unused_methods.h"

#include <memory>

namespace stillreel::wine {
namespace {

/// Checks the arguments, and leaves the work to a `Playback`.
class MediaEngine final : public UnusedMethods {
public:
    /// `device` is the manager's, none when the engine decodes in software.
    MediaEngine(ComPtr<IMFMediaEngineNotify> listener, bool audio_only, std::unique_ptr<ManagedDevice> device)
        : playback_(std::make_shared<Playback>(std::move(listener))), audio_only_(audio_only),
          device_(std::move(device)) {}
    // The playback's threads own it too, so dropping the pointer would not end them. Shutting down
    // does.
    ~MediaEngine() override { playback_->shut_down(); }

    STDMETHODIMP SetSource(BSTR url) override {
        RETURN_IF_FAILED(alive());
        // The first call with a URL sets the flag for good, even if loading then fails. A null URL
        // is refused before the exchange and leaves the flag alone.
        if (!url || has_source_.exchange(true))
            return E_NOTIMPL;
        return playback_->load(url, audio_only_);
    }

    STDMETHODIMP Shutdown() override {
        RETURN_IF_FAILED(alive());
        playback_->shut_down();
        return S_OK;
    }

    STDMETHODIMP_(MF_MEDIA_ENGINE_PRELOAD) GetPreload() override { return MF_MEDIA_ENGINE_PRELOAD_AUTOMATIC; }
    STDMETHODIMP SetPreload(MF_MEDIA_ENGINE_PRELOAD preload) override {
        return preload == GetPreload() ? alive() : E_NOTIMPL;
    }
    STDMETHODIMP_(BOOL) GetAutoPlay() override { return FALSE; }
    STDMETHODIMP SetAutoPlay(BOOL on) override { return on ? E_NOTIMPL : alive(); }
    STDMETHODIMP_(BOOL) GetLoop() override { return FALSE; }
    STDMETHODIMP SetLoop(BOOL on) override { return on ? E_NOTIMPL : alive(); }

    STDMETHODIMP_(USHORT) GetReadyState() override {
        // Nothing lies between the two states, because the info appears in the same step that
        // queues the first samples. A shutdown clears it again.
        return status().info ? MF_MEDIA_ENGINE_READY_HAVE_ENOUGH_DATA : MF_MEDIA_ENGINE_READY_HAVE_NOTHING;
    }
    STDMETHODIMP_(double) GetStartTime() override { return 0; }
    // NaN until the file has been opened and again after a shutdown.
    STDMETHODIMP_(double) GetDuration() override { return info().duration; }
    STDMETHODIMP_(BOOL) HasVideo() override { return info().video.has_value(); }
    STDMETHODIMP_(BOOL) HasAudio() override { return info().sound.has_value(); }

    STDMETHODIMP GetNativeVideoSize(DWORD* width, DWORD* height) override {
        RETURN_IF_FAILED(alive());
        const std::optional<FrameSize> size = info().video;
        if (!size)
            return E_FAIL;
        if (width)
            *width = size->width;
        if (height)
            *height = size->height;
        return S_OK;
    }

    /// Each Play takes up the default rate.
    STDMETHODIMP Play() override { return playback_->play(default_rate_); }
    STDMETHODIMP Pause() override { return playback_->pause(); }
    STDMETHODIMP_(BOOL) IsPaused() override { return status().paused; }
    STDMETHODIMP_(BOOL) IsEnded() override { return status().ended; }

    STDMETHODIMP_(BOOL) IsSeeking() override { return status().seeking; }
    STDMETHODIMP_(double) GetCurrentTime() override { return status().position; }
    STDMETHODIMP SetCurrentTime(double time) override {
        // NaN has to be stopped here, since the clamp in Playback::seek would let it through.
        // Finite times outside the file are fine, as they are clamped there.
        return std::isfinite(time) ? playback_->seek(time) : E_INVALIDARG;
    }
    STDMETHODIMP SetCurrentTimeEx(double time, MF_MEDIA_ENGINE_SEEK_MODE) override { return SetCurrentTime(time); }

    // NaN fails both comparisons and is refused like 0, while 4 itself is accepted.
    STDMETHODIMP_(BOOL) IsPlaybackRateSupported(double rate) override { return rate > 0 && rate <= FASTEST_RATE; }
    STDMETHODIMP_(double) GetPlaybackRate() override { return status().rate; }
    STDMETHODIMP SetPlaybackRate(double rate) override {
        return IsPlaybackRateSupported(rate) ? playback_->set_rate(rate) : MF_E_UNSUPPORTED_RATE;
    }
    STDMETHODIMP_(double) GetDefaultPlaybackRate() override { return default_rate_; }
    STDMETHODIMP SetDefaultPlaybackRate(double rate) override {
        if (!IsPlaybackRateSupported(rate))
            return MF_E_UNSUPPORTED_RATE;
        // What is playing now keeps its rate until the next Play.
        default_rate_ = rate;
        return alive();
    }

    STDMETHODIMP_(BOOL) GetMuted() override { return status().muted; }
    STDMETHODIMP SetMuted(BOOL muted) override { return playback_->set_muted(muted); }
    STDMETHODIMP_(double) GetVolume() override { return status().volume; }
    STDMETHODIMP SetVolume(double volume) override {
        return volume >= 0 && volume <= 1 ? playback_->set_volume(volume) : E_INVALIDARG;
    }

    STDMETHODIMP OnVideoStreamTick(LONGLONG* stamp) override {
        if (!stamp)
            return E_POINTER;
        // An engine in audio mode is not to be asked for frames.
        if (audio_only_)
            return MF_E_INVALIDREQUEST;
        double time = 0;
        // S_FALSE, for no new frame, is a success code too, so the stamp is chosen by comparing
        // with S_OK itself.
        const HRESULT code = playback_->show_due_frame(time);
        *stamp = code == S_OK ? to_ticks(time) : MINLONGLONG;
        return code;
    }

    STDMETHODIMP TransferVideoFrame(IUnknown* surface, const MFVideoNormalizedRect* source, const RECT* target,
                                    const MFARGB* border) override {
        if (!surface || !target)
            return E_POINTER;
        if (audio_only_)
            return MF_E_INVALIDREQUEST;
        VideoFrame frame;
        // The copy holds the frame's buffer, so the clock and the decoder can move on without
        // waiting for the transfer.
        RETURN_IF_FAILED(playback_->shown_frame(frame));
        const MFARGB colour = border ? *border : MFARGB{};
        // Both the device handle and the staging memory are reused from call to call, and neither
        // may be used by two threads at once.
        const std::lock_guard lock(transfer_mutex_);
        if (!device_)
            return transfer_.transfer(frame, *surface, nullptr, source, *target, colour);
        return device_->use([&](ID3D11Device& device) {
            return transfer_.transfer(frame, *surface, &device, source, *target, colour);
        });
    }

private:
    static constexpr double FASTEST_RATE = 4;

    PlaybackStatus status() const { return playback_->status(); }
    MediaInfo info() const { return status().info.value_or(MediaInfo{.duration = NAN}); }
    HRESULT alive() const { return status().shut_down ? MF_E_SHUTDOWN : S_OK; }

    // Shared, because each running thread holds a reference as well.
    const std::shared_ptr<Playback> playback_;
    const bool audio_only_;
    std::atomic<bool> has_source_ = false;
    std::atomic<double> default_rate_ = 1;
    /// Held while a frame is copied.
    std::mutex transfer_mutex_;
    const std::unique_ptr<ManagedDevice> device_;
    FrameTransfer transfer_;
};

} // namespace

HRESULT create_engine(DWORD flags, IMFAttributes& attributes, IMFMediaEngine** engine) {
    EngineSetup setup;
    RETURN_IF_FAILED(read_engine_setup(flags, attributes, setup));
    std::unique_ptr<ManagedDevice> device;
    if (setup.manager) {
        device = std::make_unique<ManagedDevice>(std::move(setup.manager));
        // On failure the unique_ptr frees the device, and the caller's `engine` has not been
        // written to.
        RETURN_IF_FAILED(device->open());
    }
    *engine = make_com<MediaEngine>(std::move(setup.listener), setup.audio_only, std::move(device)).Detach();
    return S_OK;
}

} // namespace stillreel::wine
