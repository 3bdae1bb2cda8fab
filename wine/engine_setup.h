#pragma once

#include "common.h"

#include <mfmediaengine.h>

namespace stillreel::wine {

/// What an engine is made with.
struct EngineSetup {
    ComPtr<IMFMediaEngineNotify> listener;
    /// Audio mode: the engine neither ticks nor copies frames.
    bool audio_only = false;
    /// None when the engine decodes in software. Never in audio mode.
    ComPtr<IMFDXGIDeviceManager> manager;
};

/// Reads the attributes of IMFMediaEngineClassFactory::CreateInstance by the table of its documentation. An attribute
/// that the mode requires and lacks, or one that it must not have, fails with MF_E_ATTRIBUTENOTFOUND. A playback
/// window or visual asks for rendering mode, which is not implemented.
HRESULT read_engine_setup(DWORD flags, IMFAttributes& attributes, EngineSetup& setup);

} // namespace stillreel::wine
