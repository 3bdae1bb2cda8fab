#pragma once

#include "app/media/media_device.h"
#include "app/win_shell/pixel_rect.h"

#include <dxgi1_2.h>

namespace stillreel {

/// The swap chain of one window.
struct WindowSurface {
    const MediaDevice* device = nullptr;
    ComPtr<IDXGISwapChain1> swap_chain;
    /// Null between a failed resize and the next good one.
    ComPtr<ID3D11RenderTargetView> view;
    /// Of the back buffer.
    PixelSize size;
    /// Window pixels per back-buffer pixel, fixed for the surface's life.
    float scale = 1;
};

/// A software device paints in points and lets the swap chain stretch them, unless STILLREEL_WARP_HALFRES is "0".
float surface_scale(bool warp, float window_scale);

Result<WindowSurface> create_window_surface(const MediaDevice& device, HWND window, PixelSize window_size, float scale);

/// Does nothing when the back buffer has that size already.
Result<> resize_surface(WindowSurface& surface, PixelSize window_size);

Result<ComPtr<ID3D11Texture2D>> back_buffer(const WindowSurface& surface);

} // namespace stillreel
