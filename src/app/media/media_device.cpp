/*
 * Builds the Direct3D device that the process shares and ties it to a Media Foundation device
 * manager. The first request runs the whole chain: start Media Foundation, choose hardware or
 * WARP, switch on thread protection, read the adapter's name, create the manager. A step that
 * fails ends the chain with its error, and the stored result, good or bad, is what every later
 * caller gets.
 */
#include "app/media/media_device.h"

#include "kit/base/environment.h"
#include "kit/base/text.h"

#include <algorithm>
#include <format>

#include <mfapi.h>

namespace stillreel {
namespace {

Result<MediaDevice> create_d3d11_device(D3D_DRIVER_TYPE driver, bool video_support) {
    // Direct3D tries these in order, so the highest level must stand first.
    constexpr D3D_FEATURE_LEVEL LEVELS[] = {D3D_FEATURE_LEVEL_11_1, D3D_FEATURE_LEVEL_11_0, D3D_FEATURE_LEVEL_10_1,
                                            D3D_FEATURE_LEVEL_10_0};
    const UINT flags = D3D11_CREATE_DEVICE_BGRA_SUPPORT | (video_support ? D3D11_CREATE_DEVICE_VIDEO_SUPPORT : 0);
    MediaDevice made{.warp = driver == D3D_DRIVER_TYPE_WARP};
    RETURN_IF_ERROR(check("D3D11CreateDevice",
                          D3D11CreateDevice(nullptr, driver, nullptr, flags, LEVELS, std::size(LEVELS),
                                            D3D11_SDK_VERSION, &made.device, &made.feature_level, &made.context)));
    // Checked even after a successful call, so that later steps can use both pointers without
    // testing them.
    if (!made.device)
        return fail("D3D11CreateDevice made no device");
    if (!made.context)
        return fail("D3D11CreateDevice made no context");
    return made;
}

Result<MediaDevice> create_best_device() {
    const bool warp_wanted = equals_ignoring_ascii_case(environment_text("STILLREEL_D3D").value_or(""), "warp");
    // Tried even when WARP is asked for, because the message of a failed WARP device also reports
    // how the hardware attempt went.
    const Result<MediaDevice> hardware = create_d3d11_device(D3D_DRIVER_TYPE_HARDWARE, true);
    if (hardware && !warp_wanted)
        return hardware;
    return create_d3d11_device(D3D_DRIVER_TYPE_WARP, false).transform_error([&](const std::string& error) {
        return std::format("{} (hardware: {})", error,
                           hardware ? std::string("None") : std::format("Some({:?})", hardware.error()));
    });
}

// Turns a null interface into an error even if the query succeeded, so callers may dereference any
// result that holds a value.
template <class Interface>
Result<ComPtr<Interface>> query(const MediaDevice& media, std::string_view name) {
    ComPtr<Interface> found;
    RETURN_IF_ERROR(check(name, media.device.As(&found)));
    if (!found)
        return fail(hresult_error(name, E_POINTER));
    return found;
}

// Runs before the manager is given the device, so the protection is on by the time others can
// reach the device through it.
Result<> protect_for_threads(const MediaDevice& media) {
    return query<ID3D10Multithread>(media, "ID3D11Multithread").transform([](const auto& multithread) {
        multithread->SetMultithreadProtected(TRUE);
    });
}

Result<> read_adapter_name(MediaDevice& media) {
    const auto dxgi = query<IDXGIDevice>(media, "IDXGIDevice");
    RETURN_IF_ERROR(dxgi);
    ComPtr<IDXGIAdapter> adapter;
    RETURN_IF_ERROR(check("GetAdapter", (*dxgi)->GetAdapter(&adapter)));
    if (!adapter)
        return fail(hresult_error("GetAdapter", S_OK));
    // Unlike the steps above, a failure here is no error: the name stays empty and the device is
    // still used.
    if (DXGI_ADAPTER_DESC description{}; SUCCEEDED(adapter->GetDesc(&description)))
        media.adapter = adapter_description(description.Description);
    return {};
}

Result<> create_manager(MediaDevice& media) {
    UINT token = 0;
    RETURN_IF_ERROR(check("MFCreateDXGIDeviceManager", MFCreateDXGIDeviceManager(&token, &media.manager)));
    if (!media.manager)
        return fail("MFCreateDXGIDeviceManager made none");
    // The token must be the one that came with this manager, or the reset is refused.
    return check("IMFDXGIDeviceManager::ResetDevice", media.manager->ResetDevice(media.device.Get(), token));
}

Result<MediaDevice> create_media_device() {
    // Has to come first, since the manager made at the end belongs to Media Foundation.
    RETURN_IF_ERROR(start_media_foundation());
    Result<MediaDevice> media = create_best_device();
    RETURN_IF_ERROR(media);
    RETURN_IF_ERROR(protect_for_threads(*media));
    RETURN_IF_ERROR(read_adapter_name(*media));
    RETURN_IF_ERROR(create_manager(*media));
    return media;
}

} // namespace

const Result<MediaDevice>& shared_device_manager() {
    // The language runs this initialiser once, and threads that arrive meanwhile wait for it. The
    // object is on the heap and never deleted, so no destructor releases the device while the
    // process exits.
    static const auto* const slot = new Result<MediaDevice>(create_media_device());
    return *slot;
}

const Result<>& start_media_foundation() {
    constexpr ULONG SDK_2_API_70 = 0x20070;
    static const auto* const slot = new Result<>(check("MFStartup", MFStartup(SDK_2_API_70, MFSTARTUP_FULL)));
    return *slot;
}

void join_com_apartment() {
    // Being thread_local, this runs once on each thread that calls. The result is ignored because
    // a thread already in a single-threaded apartment gets an error and stays as it was.
    [[maybe_unused]] thread_local const HRESULT joined = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
}

// If the field holds no terminator, the search stops at its end and the whole field is taken.
std::string adapter_description(std::span<const wchar_t> field) {
    // What follows the name's end is whatever the memory held.
    return to_utf8({field.begin(), std::ranges::find(field, L'\0')});
}

} // namespace stillreel
