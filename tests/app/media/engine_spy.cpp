/*
 * Puts itself between the program and the system's media engine, to record how engines are
 * created, count their frame calls, make creation fail and report errors. While a spy exists, COM
 * hands out its class object for the engine factory; that makes a Factory, which notes each
 * request and wraps the real engine in a CountingEngine. The real factory has to be fetched before
 * the registration, and the spy must outlive the use of its factories, as they refer back to it.
 */
#include "engine_spy.h"

#include "app/media/media_device.h"
#include "kit/base/com_object.h"

namespace stillreel {
namespace {

/// Hands every call on to the real engine, and counts those for frames.
class CountingEngine final : public ComObject<IMFMediaEngine> {
public:
    // The counter is shared with the record in the spy, so it can still be read after the engine
    // has been released.
    CountingEngine(ComPtr<IMFMediaEngine> real, std::shared_ptr<std::atomic<int>> frame_calls)
        : real_(std::move(real)), frame_calls_(std::move(frame_calls)) {}

    // From here on, each method passes its arguments and result through unchanged, so the program
    // gets the behaviour of the real engine. Only the two methods for frames do more.
    STDMETHODIMP GetError(IMFMediaError** error) override { return real_->GetError(error); }
    STDMETHODIMP SetErrorCode(MF_MEDIA_ENGINE_ERR error) override { return real_->SetErrorCode(error); }
    STDMETHODIMP SetSourceElements(IMFMediaEngineSrcElements* elements) override {
        return real_->SetSourceElements(elements);
    }
    STDMETHODIMP SetSource(BSTR url) override { return real_->SetSource(url); }
    STDMETHODIMP GetCurrentSource(BSTR* url) override { return real_->GetCurrentSource(url); }
    STDMETHODIMP_(USHORT) GetNetworkState() override { return real_->GetNetworkState(); }
    STDMETHODIMP_(MF_MEDIA_ENGINE_PRELOAD) GetPreload() override { return real_->GetPreload(); }
    STDMETHODIMP SetPreload(MF_MEDIA_ENGINE_PRELOAD preload) override { return real_->SetPreload(preload); }
    STDMETHODIMP GetBuffered(IMFMediaTimeRange** buffered) override { return real_->GetBuffered(buffered); }
    STDMETHODIMP Load() override { return real_->Load(); }
    STDMETHODIMP CanPlayType(BSTR type, MF_MEDIA_ENGINE_CANPLAY* answer) override {
        return real_->CanPlayType(type, answer);
    }
    STDMETHODIMP_(USHORT) GetReadyState() override { return real_->GetReadyState(); }
    STDMETHODIMP_(BOOL) IsSeeking() override { return real_->IsSeeking(); }
    STDMETHODIMP_(double) GetCurrentTime() override { return real_->GetCurrentTime(); }
    STDMETHODIMP SetCurrentTime(double time) override { return real_->SetCurrentTime(time); }
    STDMETHODIMP_(double) GetStartTime() override { return real_->GetStartTime(); }
    STDMETHODIMP_(double) GetDuration() override { return real_->GetDuration(); }
    STDMETHODIMP_(BOOL) IsPaused() override { return real_->IsPaused(); }
    STDMETHODIMP_(double) GetDefaultPlaybackRate() override { return real_->GetDefaultPlaybackRate(); }
    STDMETHODIMP SetDefaultPlaybackRate(double rate) override { return real_->SetDefaultPlaybackRate(rate); }
    STDMETHODIMP_(double) GetPlaybackRate() override { return real_->GetPlaybackRate(); }
    STDMETHODIMP SetPlaybackRate(double rate) override { return real_->SetPlaybackRate(rate); }
    STDMETHODIMP GetPlayed(IMFMediaTimeRange** played) override { return real_->GetPlayed(played); }
    STDMETHODIMP GetSeekable(IMFMediaTimeRange** seekable) override { return real_->GetSeekable(seekable); }
    STDMETHODIMP_(BOOL) IsEnded() override { return real_->IsEnded(); }
    STDMETHODIMP_(BOOL) GetAutoPlay() override { return real_->GetAutoPlay(); }
    STDMETHODIMP SetAutoPlay(BOOL on) override { return real_->SetAutoPlay(on); }
    STDMETHODIMP_(BOOL) GetLoop() override { return real_->GetLoop(); }
    STDMETHODIMP SetLoop(BOOL on) override { return real_->SetLoop(on); }
    STDMETHODIMP Play() override { return real_->Play(); }
    STDMETHODIMP Pause() override { return real_->Pause(); }
    STDMETHODIMP_(BOOL) GetMuted() override { return real_->GetMuted(); }
    STDMETHODIMP SetMuted(BOOL muted) override { return real_->SetMuted(muted); }
    STDMETHODIMP_(double) GetVolume() override { return real_->GetVolume(); }
    STDMETHODIMP SetVolume(double volume) override { return real_->SetVolume(volume); }
    STDMETHODIMP_(BOOL) HasVideo() override { return real_->HasVideo(); }
    STDMETHODIMP_(BOOL) HasAudio() override { return real_->HasAudio(); }
    STDMETHODIMP GetNativeVideoSize(DWORD* width, DWORD* height) override {
        return real_->GetNativeVideoSize(width, height);
    }
    STDMETHODIMP GetVideoAspectRatio(DWORD* width, DWORD* height) override {
        return real_->GetVideoAspectRatio(width, height);
    }
    // Shuts down the real engine, but the wrapper keeps its reference until it is destroyed
    // itself.
    STDMETHODIMP Shutdown() override { return real_->Shutdown(); }
    STDMETHODIMP TransferVideoFrame(IUnknown* surface, const MFVideoNormalizedRect* source, const RECT* target,
                                    const MFARGB* border) override {
        // Counted before the call, so a transfer that fails is included.
        ++*frame_calls_;
        return real_->TransferVideoFrame(surface, source, target, border);
    }
    STDMETHODIMP OnVideoStreamTick(LONGLONG* stamp) override {
        // Asking whether a new frame is due adds to the same counter as transferring one, so the
        // number is the sum of both.
        ++*frame_calls_;
        return real_->OnVideoStreamTick(stamp);
    }

private:
    const ComPtr<IMFMediaEngine> real_;
    // Atomic, so that a test can read the number while another thread calls the engine.
    const std::shared_ptr<std::atomic<int>> frame_calls_;
};

bool has(IMFAttributes& attributes, REFGUID key) {
    MF_ATTRIBUTE_TYPE type{};
    // Asking for the type succeeds only if the key is present, whatever kind of value it has, so
    // the value itself need not be fetched.
    return SUCCEEDED(attributes.GetItemType(key, &type));
}

} // namespace

class EngineSpy::Factory final : public ComObject<IMFMediaEngineClassFactory> {
public:
    explicit Factory(EngineSpy& spy) : spy_(spy) {}

    STDMETHODIMP CreateInstance(DWORD flags, IMFAttributes* attributes, IMFMediaEngine** engine) override {
        // The record is made before anything can fail, so requests that end in an error are
        // counted as well.
        Made& record = spy_.made.emplace_back(flags);
        // Keeps the program's own callback, through which report_error later speaks as if it were
        // the engine.
        attributes->GetUnknown(MF_MEDIA_ENGINE_CALLBACK, IID_PPV_ARGS(&record.notify));
        record.manager = has(*attributes, MF_MEDIA_ENGINE_DXGI_MANAGER);
        // A test that sets a failing outcome gets it returned here, without a real engine being
        // made.
        if (FAILED(spy_.outcome))
            return spy_.outcome;
        ComPtr<IMFMediaEngine> real;
        // The real factory gets the same flags and attributes, so its engine reports to the
        // program's callback directly. If it fails, its code is passed on and nothing is wrapped.
        if (const HRESULT code = spy_.real_->CreateInstance(flags, attributes, &real); FAILED(code))
            return code;
        *engine = make_com<CountingEngine>(std::move(real), record.frame_calls).Detach();
        return S_OK;
    }
    // Only engines are made through this factory; the other two requests are refused.
    STDMETHODIMP CreateTimeRange(IMFMediaTimeRange**) override { return E_NOTIMPL; }
    STDMETHODIMP CreateError(IMFMediaError**) override { return E_NOTIMPL; }

private:
    EngineSpy& spy_;
};

class EngineSpy::ClassObject final : public ComObject<IClassFactory> {
public:
    explicit ClassObject(EngineSpy& spy) : spy_(spy) {}

    STDMETHODIMP CreateInstance(IUnknown*, REFIID id, void** object) override {
        // Every request gets a new factory. The temporary reference goes away at the end of the
        // statement, so the one from QueryInterface keeps the factory alive, and if the interface
        // is not supported the factory is destroyed at once.
        return make_com<Factory>(spy_)->QueryInterface(id, object);
    }
    // There is no server to keep loaded, so locking has nothing to do.
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    EngineSpy& spy_;
};

EngineSpy::EngineSpy() {
    // COM has to be ready on this thread before the calls below.
    join_com_apartment();
    // Must come before the registration: afterwards the same call would reach the spy's own
    // factory, which would then end up calling itself.
    CoCreateInstance(CLSID_MFMediaEngineClassFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&real_));
    // COM holds its own reference to the class object until it is revoked. Multiple use lets one
    // registration serve any number of requests.
    CoRegisterClassObject(CLSID_MFMediaEngineClassFactory, make_com<ClassObject>(*this).Get(), CLSCTX_INPROC_SERVER,
                          REGCLS_MULTIPLEUSE, &cookie_);
}

EngineSpy::~EngineSpy() {
    // The class object refers to this spy, so COM must stop handing it out before the spy is gone.
    // Later requests get the system's factory again.
    CoRevokeClassObject(cookie_);
}

void EngineSpy::report_error() {
    // Speaks to the callback of the engine requested last, so at least one must have been
    // requested before. The real engine is not involved and keeps its state.
    made.back().notify->EventNotify(MF_MEDIA_ENGINE_EVENT_ERROR, MF_MEDIA_ENGINE_ERR_DECODE, 0x00AB12CD);
}

} // namespace stillreel
