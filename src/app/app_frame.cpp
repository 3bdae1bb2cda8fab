#include "app/app.h"

#include "app/main_window/drop_hint.h"
#include "app/stats/stats.h"
#include "app/update/banner.h"

namespace stillreel {
namespace {

constexpr Seconds IDLE_REPAINT_INTERVAL(0.2);

bool presses_inside(const gui::Pointer& pointer, const std::optional<gui::Rect>& rect) {
    if (!rect)
        return false;
    return pointer.event ? rect->contains(pointer.event->position) : pointer.any_down && pointer.within(*rect);
}

void report_pass(gui::Context& context, const WindowHost& host, const ConductorView& view, Instant start) {
    FrameStats stats{.start = start};
    const std::string gpu = host.gpu_description();
    const std::vector<std::source_location> causes = context.take_repaint_causes();
    stats.gpu_description = gpu;
    stats.repaint_causes = causes;
    if (const DeckView* deck = view.shown_deck())
        stats.clock = {deck->playing, deck->position};
    report_frame_stats(stats);
}

} // namespace

void App::ui(gui::Ui& ui, WindowHost& host) {
    const Instant start = monotonic_now();
    if (host.window_info().close_requested)
        quit_through_installer();
    if (const auto& dropped = ui.input().dropped_files; !dropped.empty())
        open_path(dropped.front());

    const Pass pass{ui, host, conductor_.view->load()};
    updater_.tick(settings_.check_updates);
    handle_keys(pass);
    sync_windows(pass);
    show_main_window(pass);

    if (const auto delay = updater_.repaint_delay())
        ui.request_repaint(*delay);
    show_banner(pass);
    ui.request_repaint(IDLE_REPAINT_INTERVAL);
    if (STATS_ON)
        report_pass(ui.context(), host, pass.view, start);
}

void App::handle_keys(const Pass& pass) {
    // While it is open, the End-at window has the keyboard.
    if (content_.end_at.open) {
        content_.end_at.open = !pass.view.insert_active;
        return;
    }
    for (const UiAction& action : read_shortcuts(pass.ui, pass.view, pass.host.window_info().fullscreen))
        carry_out(pass, action);
}

void App::show_main_window(const Pass& pass) {
    const bool start_screen = pass.view.idle();
    if (!std::exchange(start_screen_shown_, start_screen) && start_screen)
        recent_shown_ = keep_existing_recent(recent_);

    const ContentFrame frame{
        .view = pass.view,
        .insert_fit = settings_.insert_fit,
        .over_banner = presses_inside(pass.ui.pointer(), banner_rect_),
        .host = pass.host,
        .hooks = picture_hooks_,
        .commands = conductor_.commands,
        .clock = wall_clock_now(),
        .recent = recent_,
        .recent_shown = recent_shown_,
    };
    const ContentResult result = show_content(pass.ui, content_, frame);
    show_drop_hint(pass.ui);
    if (result.pick)
        carry_out(pass, *result.pick);
    if (result.hide_pointer)
        pass.ui.set_cursor(gui::Cursor::None);
}

void App::show_banner(const Pass& pass) {
    banner_rect_.reset();
    const std::optional<BannerContent> content = updater_.banner(insert_is_near(pass.view));
    if (!content)
        return;
    const auto [rect, action] = show_update_banner(pass.ui, *content);
    banner_rect_ = rect;
    if (!action)
        return;
    if (updater_.apply_banner_action(*action) == Updater::AfterAction::Quit)
        quit_through_installer();
    pass.ui.request_repaint();
}

} // namespace stillreel
