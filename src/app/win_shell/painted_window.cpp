#include "app/win_shell/painted_window.h"

#include "app/win_shell/d3d11_painter.h"
#include "app/win_shell/monitor.h"

namespace stillreel {

Result<PaintedWindow> PaintedWindow::create(const WindowSpec& spec, WindowListener& listener,
                                            const MediaDevice& device) {
    auto native = NativeWindow::create(spec, listener);
    RETURN_IF_ERROR(native);
    const HWND handle = (*native)->handle();
    auto surface = create_window_surface(device, handle, (*native)->inner_size(),
                                         surface_scale(device.warp, window_scale(handle)));
    RETURN_IF_ERROR(surface);
    return PaintedWindow{std::move(*native), std::move(*surface)};
}

Result<> PaintedWindow::show_output(const gui::Output& output, PaintPipeline& pipeline, gui::TextureChanges& changes) {
    native->set_cursor(output.cursor);
    const PixelSize size = native->inner_size();
    if (size.empty())
        return {};
    if (!native->take_damage() && changes.set.empty() && shown && same_drawing(*shown, output.drawing))
        return {};
    shown.reset();
    RETURN_IF_ERROR(paint_frame(surface, size, pipeline, changes, output.drawing));
    if (!pipeline.copy_failing)
        shown = output.drawing;
    return {};
}

} // namespace stillreel
