#pragma once

#include "app/win_shell/d3d11_pipeline.h"
#include "app/win_shell/d3d11_surface.h"
#include "app/win_shell/native_window.h"

namespace stillreel {

/// A native window with its swap chain.
struct PaintedWindow {
    std::unique_ptr<NativeWindow> native;
    WindowSurface surface;
    /// What the window shows, unless that has to be painted again.
    std::optional<gui::Drawing> shown;

    static Result<PaintedWindow> create(const WindowSpec& spec, WindowListener& listener, const MediaDevice& device);

    /// Sets the pointer, and paints unless the window shows just that already.
    /// A minimised window is not painted, and `changes` waits for one that is.
    Result<> show_output(const gui::Output& output, PaintPipeline& pipeline, gui::TextureChanges& changes);
};

} // namespace stillreel
