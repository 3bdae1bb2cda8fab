#pragma once

#include "app/win_shell/painted_window.h"
#include "kit/gui/context.h"

#include <functional>
#include <list>

namespace stillreel {

using WindowOpener = std::function<Result<PaintedWindow>(const WindowSpec& spec)>;

/// The windows beside the main one. They run inside its frames, and their errors are only warnings.
class ExtraViewports {
public:
    ExtraViewports(gui::Context& main_context, HWND main_window, PaintPipeline& pipeline, WindowOpener open_window)
        : main_context_(main_context), main_window_(main_window), pipeline_(pipeline),
          open_window_(std::move(open_window)) {}

    bool empty() const { return viewports_.empty(); }

    /// Runs a frame of the viewport, whose window it opens if need be. Each pass of the main window calls it again,
    /// but a window that could not be opened is tried again only in the next frame.
    void render_extra_viewport(const gui::Viewport& viewport, const gui::Body& body);

    /// After the main window's frame: paints the viewports that it showed, and closes the others.
    /// Gives the shortest repaint delay that they asked for.
    std::optional<Seconds> finish_frame();

private:
    struct ExtraViewport {
        gui::Id id;
        PaintedWindow window;
        gui::Context context;
        /// From when it is shown until it is painted.
        std::optional<gui::Output> output;
    };

    Result<ExtraViewport*> find_or_open(const gui::Viewport& viewport);

    gui::Context& main_context_;
    HWND main_window_;
    PaintPipeline& pipeline_;
    WindowOpener open_window_;
    std::list<ExtraViewport> viewports_;
    /// Those whose window could not be opened in this frame of the main window.
    std::vector<gui::Id> failed_;
};

} // namespace stillreel
