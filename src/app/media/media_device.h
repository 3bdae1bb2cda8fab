#pragma once

#include "kit/base/win32.h"

#include <span>
#include <string>

#include <d3d11.h>
#include <mfobjects.h>

namespace stillreel {

/// The one Direct3D device of the process. The windows are painted with it and every Media Engine decodes into it,
/// so a frame never has to leave the graphics card.
struct MediaDevice {
    ComPtr<ID3D11Device> device;
    /// The immediate context, protected for use from several threads.
    ComPtr<ID3D11DeviceContext> context;
    ComPtr<IMFDXGIDeviceManager> manager;
    /// The adapter's name; empty when it could not be read.
    std::string adapter;
    D3D_FEATURE_LEVEL feature_level{};
    /// The device is the software rasteriser.
    bool warp = false;
};

/// Made by the first call, on any thread, and never released. A failure is not tried again.
const Result<MediaDevice>& shared_device_manager();

/// Starts Media Foundation, once for the whole process.
const Result<>& start_media_foundation();

/// Puts the calling thread into COM's multithreaded apartment for good, unless it is in an apartment already.
void join_com_apartment();

/// The text in the fixed-size name field of an adapter.
std::string adapter_description(std::span<const wchar_t> field);

} // namespace stillreel
