/*
 * Tells audio mode, frame-server mode and rendering mode apart by which attributes are present,
 * and fetches the interfaces only once the combination is accepted.
 */
#include "engine_setup.h"

namespace stillreel::wine {
namespace {

// Asking for the type finds a key whatever kind of value it holds.
bool has(IMFAttributes& attributes, REFGUID key) {
    MF_ATTRIBUTE_TYPE type{};
    return SUCCEEDED(attributes.GetItemType(key, &type));
}

} // namespace

HRESULT read_engine_setup(DWORD flags, IMFAttributes& attributes, EngineSetup& setup) {
    setup.audio_only = flags & MF_MEDIA_ENGINE_AUDIOONLY;
    const bool window = has(attributes, MF_MEDIA_ENGINE_PLAYBACK_HWND);
    const bool visual = has(attributes, MF_MEDIA_ENGINE_PLAYBACK_VISUAL);
    const bool format = has(attributes, MF_MEDIA_ENGINE_VIDEO_OUTPUT_FORMAT);
    const bool manager = has(attributes, MF_MEDIA_ENGINE_DXGI_MANAGER);
    // The two render targets exclude each other.
    if (!has(attributes, MF_MEDIA_ENGINE_CALLBACK) || (window && visual))
        return MF_E_ATTRIBUTENOTFOUND;
    if (setup.audio_only && (window || visual || format || manager))
        return MF_E_ATTRIBUTENOTFOUND;
    // Comes after the audio check, so a window gives MF_E_ATTRIBUTENOTFOUND in audio mode and
    // E_NOTIMPL otherwise.
    if (window || visual)
        return E_NOTIMPL;
    if (!setup.audio_only && !format)
        return MF_E_ATTRIBUTENOTFOUND;
    // The callback is known to be present, so a failure here means a value of the wrong kind.
    RETURN_IF_FAILED(attributes.GetUnknown(MF_MEDIA_ENGINE_CALLBACK, IID_PPV_ARGS(&setup.listener)));
    if (manager)
        RETURN_IF_FAILED(attributes.GetUnknown(MF_MEDIA_ENGINE_DXGI_MANAGER, IID_PPV_ARGS(&setup.manager)));
    return S_OK;
}

} // namespace stillreel::wine
