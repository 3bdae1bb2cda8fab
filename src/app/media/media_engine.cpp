/*
 * Builds a Media Foundation engine for one file and turns the events it raises into state that
 * another thread can poll. Creation runs in stages: attributes, which carry the callback and, for
 * video, the device and output format; then the instance; then the settings and the source. A
 * failure at any stage comes back as an error Result. The callback and the caller share one
 * EngineEvents, in which the flags are atomic and the error text is under a mutex.
 */
#include "app/media/media_engine.h"

#include "app/media/media_device.h"
#include "app/media/media_url.h"
#include "app/media/volume_ramps.h"
#include "kit/base/com_object.h"
#include "kit/base/text.h"
#include "kit/i18n/translate.h"

#include <format>

#include <mfapi.h>

namespace stillreel {
namespace {

// Shares ownership of the events, so a callback that comes after the caller has let go of them
// still writes to a live object.
class MediaNotify final : public ComObject<IMFMediaEngineNotify> {
public:
    explicit MediaNotify(std::shared_ptr<EngineEvents> events) : events_(std::move(events)) {}

    STDMETHODIMP EventNotify(DWORD event, DWORD_PTR param1, DWORD param2) override {
        events_->record(event, param1, param2);
        return S_OK;
    }

private:
    const std::shared_ptr<EngineEvents> events_;
};

/// CreateInstance fails with MF_E_ATTRIBUTENOTFOUND when an engine in audio mode is given an output format or a
/// device manager.
///
/// The device manager wants a device with video support, which the software rasteriser's has not. Without a manager
/// an engine in frame-server mode decodes and processes in software, and still copies into the painter's textures.
Result<ComPtr<IMFAttributes>> engine_attributes(std::shared_ptr<EngineEvents> events, DWORD flags) {
    const Result<MediaDevice>& media = shared_device_manager();
    RETURN_IF_ERROR(media);
    ComPtr<IMFAttributes> attributes;
    RETURN_IF_ERROR(check("MFCreateAttributes", MFCreateAttributes(&attributes, 3)));
    if (!attributes)
        return fail("MFCreateAttributes made none");
    // The attributes take their own reference in SetUnknown, so the object outlives this local
    // pointer.
    const auto notify = make_com<MediaNotify>(std::move(events));
    RETURN_IF_ERROR(check("MF_MEDIA_ENGINE_CALLBACK", attributes->SetUnknown(MF_MEDIA_ENGINE_CALLBACK, notify.Get())));
    if (flags & MF_MEDIA_ENGINE_AUDIOONLY)
        return attributes;
    if (!media->warp)
        RETURN_IF_ERROR(check("MF_MEDIA_ENGINE_DXGI_MANAGER",
                              attributes->SetUnknown(MF_MEDIA_ENGINE_DXGI_MANAGER, media->manager.Get())));
    RETURN_IF_ERROR(check("MF_MEDIA_ENGINE_VIDEO_OUTPUT_FORMAT",
                          attributes->SetUINT32(MF_MEDIA_ENGINE_VIDEO_OUTPUT_FORMAT, DXGI_FORMAT_B8G8R8A8_UNORM)));
    return attributes;
}

/// Like `check`, for a call that must also have made an object.
template <class Interface>
Result<> check_made(std::string_view call, HRESULT code, const ComPtr<Interface>& made) {
    if (FAILED(code) || !made)
        return fail(hresult_error(call, FAILED(code) ? code : S_OK));
    return {};
}

Result<ComPtr<IMFMediaEngine>> create_instance(DWORD flags, IMFAttributes& attributes) {
    ComPtr<IMFMediaEngineClassFactory> factory;
    HRESULT code =
        CoCreateInstance(CLSID_MFMediaEngineClassFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
    RETURN_IF_ERROR(check_made("MFMediaEngineClassFactory", code, factory));
    ComPtr<IMFMediaEngine> engine;
    code = factory->CreateInstance(flags, &attributes, &engine);
    RETURN_IF_ERROR(check_made("IMFMediaEngineClassFactory::CreateInstance", code, engine));
    return engine;
}

// The settings come before SetSource because that call starts the load. Success means only that
// loading has begun: a file that cannot be decoded is reported later, through an error event.
Result<> start_loading(IMFMediaEngine& engine, const std::filesystem::path& path) {
    RETURN_IF_ERROR(check("SetLoop", engine.SetLoop(FALSE)));
    RETURN_IF_ERROR(check("SetAutoPlay", engine.SetAutoPlay(FALSE)));
    RETURN_IF_ERROR(check("SetPreload", engine.SetPreload(MF_MEDIA_ENGINE_PRELOAD_AUTOMATIC)));
    if (silent_requested())
        RETURN_IF_ERROR(check("SetVolume", engine.SetVolume(0)));
    // SetSource takes a BSTR, which must come from SysAllocString and go back through
    // SysFreeString. A null one means that the allocation failed, hence E_OUTOFMEMORY.
    const std::unique_ptr<OLECHAR, decltype(&SysFreeString)> url(
        SysAllocString(to_utf16(media_url_from_path(path)).c_str()), SysFreeString);
    return check("SetSource", url ? engine.SetSource(url.get()) : E_OUTOFMEMORY);
}

} // namespace

// Events without a case here are ignored.
void EngineEvents::record(DWORD event, DWORD_PTR param1, DWORD param2) {
    switch (event) {
    case MF_MEDIA_ENGINE_EVENT_ERROR:
        set_error(translate_fill("code {}, HRESULT {}", param1, std::format("0x{:08X}", param2)));
        break;
    // Nothing sets this back to false, so a new engine needs a new EngineEvents.
    case MF_MEDIA_ENGINE_EVENT_CANPLAY: can_play_ = true; break;
    case MF_MEDIA_ENGINE_EVENT_SEEKING:
    // Whichever of the two comes first ends the wait, and the other then finds Underway and
    // changes nothing. For example, after expect_seek a late ENDED finds SeekExpected and is
    // dropped; SEEKING moves on to Underway, and the next ENDED counts.
    case MF_MEDIA_ENGINE_EVENT_SEEKED: advance(Progress::SeekExpected, Progress::Underway); break;
    case MF_MEDIA_ENGINE_EVENT_ENDED: advance(Progress::Underway, Progress::Ended); break;
    }
}

// Returns a copy made under the lock, since an engine thread may replace the text at any moment.
std::optional<std::string> EngineEvents::error() const {
    const std::lock_guard lock(mutex_);
    return error_;
}

void EngineEvents::set_error(std::string text) {
    const std::lock_guard lock(mutex_);
    error_ = std::move(text);
}

Result<std::shared_ptr<IMFMediaEngine>> create_media_engine(const std::filesystem::path& path,
                                                            std::shared_ptr<EngineEvents> events, DWORD flags) {
    const auto attributes = engine_attributes(std::move(events), flags);
    RETURN_IF_ERROR(attributes);
    const auto engine = create_instance(flags, *attributes->Get());
    RETURN_IF_ERROR(engine);
    // The caller gets no engine on this path and so could not call Shutdown itself.
    if (const Result<> loading = start_loading(*engine->Get(), path); !loading) {
        (*engine)->Shutdown();
        return fail(loading.error());
    }
    // The returned pointer shares the count of `owner`, whose ComPtr holds the COM reference. When
    // the last copy goes, that reference is released, but Shutdown is not called.
    const auto owner = std::make_shared<ComPtr<IMFMediaEngine>>(*engine);
    return std::shared_ptr<IMFMediaEngine>(owner, owner->Get());
}

} // namespace stillreel
