/*
 * Runs and paints the windows beside the main one in step with the main window's frames. During
 * such a frame, render_extra_viewport runs the body in the viewport's own context and stores the
 * result; afterwards finish_frame paints what was stored, executes its commands and shows the
 * window. The stored output doubles as the mark that a viewport was asked for, so a window without
 * one is closed.
 */
#include "app/win_shell/extra_viewports.h"

#include "app/win_shell/log_target.h"
#include "app/win_shell/monitor.h"
#include "kit/base/log.h"

namespace stillreel {
namespace {

void warn(const std::string& reason) {
    log_warn(SHELL_LOG, "the second window: {}", reason);
}

} // namespace

Result<ExtraViewports::ExtraViewport*> ExtraViewports::find_or_open(const gui::Viewport& viewport) {
    // The pointer given out stays valid while other viewports come and go, because a list does not
    // move its elements.
    if (const auto found = std::ranges::find(viewports_, viewport.id, &ExtraViewport::id); found != viewports_.end())
        return &*found;
    const WindowSpec spec{
        .title = viewport.title,
        .inner_size = viewport.inner_size,
        .min_inner_size = viewport.min_inner_size,
        .resizable = viewport.resizable,
        .centered_on = viewport.centered ? std::optional(window_rect(main_window_)) : std::nullopt,
    };
    auto window = open_window_(spec);
    RETURN_IF_ERROR(window);
    return &viewports_.emplace_back(viewport.id, std::move(*window), main_context_.make_sibling());
}

void ExtraViewports::render_extra_viewport(const gui::Viewport& viewport, const gui::Body& body) {
    if (std::ranges::contains(failed_, viewport.id))
        return;
    const Result<ExtraViewport*> found = find_or_open(viewport);
    if (!found) {
        failed_.push_back(viewport.id);
        return warn(found.error());
    }
    ExtraViewport& extra = **found;
    gui::Output output = extra.context.run(extra.window.native->take_input(), body);
    output.commands.push_back(gui::window_command::Title{viewport.title});
    // A later pass replaces the picture, but the commands of earlier passes are kept and go in
    // front, in the order they were given.
    if (extra.output)
        output.commands.insert_range(output.commands.begin(), extra.output->commands);
    extra.output = std::move(output);
}

std::optional<Seconds> ExtraViewports::finish_frame() {
    failed_.clear();
    if (viewports_.remove_if([](const ExtraViewport& extra) { return !extra.output; }) > 0) {
        // Direct3D lets go of a swap chain only once the context has.
        pipeline_.device->context->OMSetRenderTargets(0, nullptr, nullptr);
        pipeline_.device->context->Flush();
    }
    std::optional<Seconds> repaint_delay;
    for (ExtraViewport& extra : viewports_) {
        // Emptying the output here is what lets the next call find the windows that were not shown
        // again.
        const gui::Output output = *std::exchange(extra.output, std::nullopt);
        if (const Result<> shown = extra.window.show_output(output, pipeline_, main_context_.texture_changes()); !shown)
            warn(shown.error());
        for (const gui::WindowCommand& command : output.commands)
            extra.window.native->execute(command);
        extra.window.native->show();
        if (output.repaint_delay)
            repaint_delay = std::min(*output.repaint_delay, repaint_delay.value_or(Seconds::max()));
    }
    return repaint_delay;
}

} // namespace stillreel
