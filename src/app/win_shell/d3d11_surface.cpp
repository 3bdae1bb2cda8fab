/*
 * Gives a window its swap chain and a view to draw into, and fits both to the window's size.
 * Creating and resizing share one size rule, and both end by making a new view of the back buffer.
 * A scale above 1 makes that buffer smaller than the window, and the swap chain stretches it when
 * presenting.
 */
#include "app/win_shell/d3d11_surface.h"

#include "kit/base/environment.h"

namespace stillreel {
namespace {

// At scale 1.5 a 1920 x 1080 window gets 1280 x 720. An empty window still gets 1 x 1, since DXGI
// reads a zero as a request for the window's own size.
PixelSize back_buffer_size(PixelSize window_size, float scale) {
    const auto side = [scale](int pixels) { return std::max(round_to_pixels(static_cast<float>(pixels) / scale), 1); };
    return {side(window_size.width), side(window_size.height)};
}

// Buffer 0 stays the one to draw into after a present, so one view lasts until the next resize.
Result<> bind_back_buffer(WindowSurface& surface) {
    const auto texture = back_buffer(surface);
    RETURN_IF_ERROR(texture);
    return check("CreateRenderTargetView", surface.device->device->CreateRenderTargetView(
                                               texture->Get(), nullptr, surface.view.ReleaseAndGetAddressOf()));
}

// A swap chain must come from the factory that made its device, so this climbs from the device to
// its adapter and on to that factory.
Result<ComPtr<IDXGIFactory2>> factory_of(const MediaDevice& device) {
    ComPtr<IDXGIDevice> dxgi_device;
    ComPtr<IDXGIAdapter> adapter;
    ComPtr<IDXGIFactory2> factory;
    RETURN_IF_ERROR(check("IDXGIDevice", device.device.As(&dxgi_device)));
    RETURN_IF_ERROR(check("GetAdapter", dxgi_device->GetAdapter(&adapter)));
    RETURN_IF_ERROR(check("IDXGIFactory2", adapter->GetParent(IID_PPV_ARGS(&factory))));
    return factory;
}

} // namespace

float surface_scale(bool warp, float window_scale) {
    return warp && window_scale > 1 && environment_text("STILLREEL_WARP_HALFRES") != "0" ? window_scale : 1;
}

Result<WindowSurface> create_window_surface(const MediaDevice& device, HWND window, PixelSize window_size,
                                            float scale) {
    WindowSurface surface{.device = &device, .size = back_buffer_size(window_size, scale), .scale = scale};
    // The flip model needs at least two buffers and no multisampling.
    const DXGI_SWAP_CHAIN_DESC1 description{
        .Width = static_cast<UINT>(surface.size.width),
        .Height = static_cast<UINT>(surface.size.height),
        .Format = DXGI_FORMAT_B8G8R8A8_UNORM,
        .SampleDesc = {.Count = 1},
        .BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT,
        .BufferCount = 2,
        .Scaling = DXGI_SCALING_STRETCH,
        .SwapEffect = DXGI_SWAP_EFFECT_FLIP_DISCARD,
        .AlphaMode = DXGI_ALPHA_MODE_IGNORE,
    };
    const auto factory = factory_of(device);
    RETURN_IF_ERROR(factory);
    RETURN_IF_ERROR(
        check("CreateSwapChainForHwnd", (*factory)->CreateSwapChainForHwnd(device.device.Get(), window, &description,
                                                                           nullptr, nullptr, &surface.swap_chain)));
    (*factory)->MakeWindowAssociation(window, DXGI_MWA_NO_ALT_ENTER);
    RETURN_IF_ERROR(bind_back_buffer(surface));
    return surface;
}

Result<> resize_surface(WindowSurface& surface, PixelSize window_size) {
    const PixelSize size = back_buffer_size(window_size, surface.scale);
    // A failed resize leaves the view null, so the next call tries again even at an unchanged
    // size.
    if (size == surface.size && surface.view)
        return {};

    // ResizeBuffers fails while anything still refers to the back buffer.
    surface.view.Reset();
    ID3D11DeviceContext& context = *surface.device->context.Get();
    // The context may still hold the view, and Direct3D can put off destruction until a flush.
    // ClearState also drops the other bindings, so painting must set its state again.
    context.OMSetRenderTargets(0, nullptr, nullptr);
    context.ClearState();
    context.Flush();

    // Zero keeps the buffer count and UNKNOWN keeps the format.
    RETURN_IF_ERROR(
        check("ResizeBuffers", surface.swap_chain->ResizeBuffers(0, size.width, size.height, DXGI_FORMAT_UNKNOWN, 0)));
    surface.size = size;
    return bind_back_buffer(surface);
}

Result<ComPtr<ID3D11Texture2D>> back_buffer(const WindowSurface& surface) {
    ComPtr<ID3D11Texture2D> texture;
    RETURN_IF_ERROR(check("GetBuffer", surface.swap_chain->GetBuffer(0, IID_PPV_ARGS(&texture))));
    return texture;
}

} // namespace stillreel
