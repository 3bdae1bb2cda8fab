/*
 * Gives a Media Engine class stock answers for the part of the interface that it does not support.
 * Methods that return an HRESULT answer E_NOTIMPL, and the few that return a plain value answer
 * zero. Nothing here keeps state or touches its arguments. A class that derives from this one has
 * to supply the interface methods that are absent here, and can override one of these once it is
 * needed.
 */
#pragma once

#include "kit/base/com_object.h"

#include <mfmediaengine.h>

namespace stillreel::wine {

/// The methods of a Media Engine that the player never calls.
class UnusedMethods : public ComObject<IMFMediaEngineEx, IMFMediaEngine> {
public:
    // As in the other getters here, the out parameter is not written, so a caller must check the
    // result before using it.
    STDMETHODIMP GetError(IMFMediaError**) override { return E_NOTIMPL; }
    STDMETHODIMP SetErrorCode(MF_MEDIA_ENGINE_ERR) override { return E_NOTIMPL; }
    STDMETHODIMP SetSourceElements(IMFMediaEngineSrcElements*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCurrentSource(BSTR*) override { return E_NOTIMPL; }
    // There is no HRESULT to fail with. Zero is MF_MEDIA_ENGINE_NETWORK_EMPTY, the state of an
    // engine without a source.
    STDMETHODIMP_(USHORT) GetNetworkState() override { return {}; }
    STDMETHODIMP GetBuffered(IMFMediaTimeRange**) override { return E_NOTIMPL; }
    STDMETHODIMP Load() override { return E_NOTIMPL; }
    STDMETHODIMP CanPlayType(BSTR, MF_MEDIA_ENGINE_CANPLAY*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPlayed(IMFMediaTimeRange**) override { return E_NOTIMPL; }
    STDMETHODIMP GetSeekable(IMFMediaTimeRange**) override { return E_NOTIMPL; }
    STDMETHODIMP GetVideoAspectRatio(DWORD*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP SetSourceFromByteStream(IMFByteStream*, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetStatistics(MF_MEDIA_ENGINE_STATISTIC, PROPVARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP UpdateVideoStream(const MFVideoNormalizedRect*, const RECT*, const MFARGB*) override {
        return E_NOTIMPL;
    }
    // Zero is the centre, which agrees with SetBalance refusing to move it.
    STDMETHODIMP_(double) GetBalance() override { return {}; }
    STDMETHODIMP SetBalance(double) override { return E_NOTIMPL; }
    STDMETHODIMP FrameStep(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetResourceCharacteristics(DWORD*) override { return E_NOTIMPL; }
    // The Source Reader has methods of the same name, but with other parameters; the two
    // interfaces are unrelated.
    STDMETHODIMP GetPresentationAttribute(REFGUID, PROPVARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetNumberOfStreams(DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP GetStreamAttribute(DWORD, REFGUID, PROPVARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetStreamSelection(DWORD, BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetStreamSelection(DWORD, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP ApplyStreamSelections() override { return E_NOTIMPL; }
    // The failure is not a "no": the flag is left as the caller had it.
    STDMETHODIMP IsProtected(BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP InsertVideoEffect(IUnknown*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InsertAudioEffect(IUnknown*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP RemoveAllEffects() override { return E_NOTIMPL; }
    // Setting, reading and cancelling the marker are refused alike, so no marker can be pending.
    STDMETHODIMP SetTimelineMarkerTimer(double) override { return E_NOTIMPL; }
    STDMETHODIMP GetTimelineMarkerTimer(double*) override { return E_NOTIMPL; }
    STDMETHODIMP CancelTimelineMarkerTimer() override { return E_NOTIMPL; }
    // Answers FALSE, so the picture counts as flat, in line with the refusals of the packing and
    // render modes below.
    STDMETHODIMP_(BOOL) IsStereo3D() override { return {}; }
    STDMETHODIMP GetStereo3DFramePackingMode(MF_MEDIA_ENGINE_S3D_PACKING_MODE*) override { return E_NOTIMPL; }
    STDMETHODIMP SetStereo3DFramePackingMode(MF_MEDIA_ENGINE_S3D_PACKING_MODE) override { return E_NOTIMPL; }
    STDMETHODIMP GetStereo3DRenderMode(MF3DVideoOutputType*) override { return E_NOTIMPL; }
    STDMETHODIMP SetStereo3DRenderMode(MF3DVideoOutputType) override { return E_NOTIMPL; }
    STDMETHODIMP EnableWindowlessSwapchainMode(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetVideoSwapchainHandle(HANDLE*) override { return E_NOTIMPL; }
    STDMETHODIMP EnableHorizontalMirrorMode(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetAudioStreamCategory(UINT32*) override { return E_NOTIMPL; }
    STDMETHODIMP SetAudioStreamCategory(UINT32) override { return E_NOTIMPL; }
    STDMETHODIMP GetAudioEndpointRole(UINT32*) override { return E_NOTIMPL; }
    STDMETHODIMP SetAudioEndpointRole(UINT32) override { return E_NOTIMPL; }
    STDMETHODIMP GetRealTimeMode(BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetRealTimeMode(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnableTimeUpdateTimer(BOOL) override { return E_NOTIMPL; }
};

} // namespace stillreel::wine
