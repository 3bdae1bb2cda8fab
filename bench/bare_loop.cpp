// The least that a program can do to show a video, as a yardstick for the player: one frame copy and one present for
// each new frame, in a window of the video's size. It waits on the first frame until a key is pressed.
#include "app/media/media_engine.h"
#include "app/win_shell/d3d11_surface.h"

#include <ole2.h>

namespace {

using namespace stillreel;

/// As often as the player looks for a new frame of a video of 30 frames a second.
constexpr Seconds POLL_INTERVAL(0.4 / 30);

HWND open_window(RECT rect) {
    const WNDCLASSW window_class{.lpfnWndProc = DefWindowProcW, .lpszClassName = L"bare loop"};
    RegisterClassW(&window_class);
    return CreateWindowExW(0, window_class.lpszClassName, window_class.lpszClassName,
                           WS_POPUP | WS_SYSMENU | WS_VISIBLE, (GetSystemMetrics(SM_CXSCREEN) - rect.right) / 2,
                           (GetSystemMetrics(SM_CYSCREEN) - rect.bottom) / 2, rect.right, rect.bottom, nullptr, nullptr,
                           nullptr, nullptr);
}

} // namespace

int wmain(int, wchar_t** arguments) {
    constexpr RECT PICTURE{0, 0, 1280, 720};
    constexpr MFARGB BORDER{.rgbAlpha = 255};
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const MediaDevice& device = shared_device_manager().value();
    start_media_foundation().value();
    const auto engine = create_media_engine(arguments[1], std::make_shared<EngineEvents>(), 0).value();
    const WindowSurface surface =
        create_window_surface(device, open_window(PICTURE), {PICTURE.right, PICTURE.bottom}, 1).value();
    const ComPtr<ID3D11Texture2D> buffer = back_buffer(surface).value();

    for (bool has_frame = false, playing = false;; precise_sleep(POLL_INTERVAL)) {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageW(&message))
            if (message.message == WM_KEYDOWN)
                playing = SUCCEEDED(engine->Play());
        LONGLONG stamp = 0;
        const bool is_new = engine->OnVideoStreamTick(&stamp) == S_OK;
        has_frame |= is_new;
        // The first frame is presented over and over, because the window may not be on the screen yet.
        if ((is_new || (has_frame && !playing)) &&
            SUCCEEDED(engine->TransferVideoFrame(buffer.Get(), nullptr, &PICTURE, &BORDER)))
            surface.swap_chain->Present(1, 0);
    }
}
