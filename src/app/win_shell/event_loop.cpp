#include "app/win_shell/event_loop.h"

#include "app/app.h"
#include "app/media/mf.h"
#include "app/product/product.h"
#include "app/quit/quit.h"
#include "app/win_shell/aspect_hook.h"
#include "app/win_shell/extra_viewports.h"
#include "app/win_shell/frame_host.h"
#include "app/win_shell/log_target.h"
#include "app/win_shell/pacing.h"
#include "kit/base/environment.h"
#include "kit/base/log.h"
#include "kit/base/panic.h"

#include <atomic>

#include <ole2.h>

namespace stillreel {
namespace {

constexpr gui::Vec2 MAIN_WINDOW_SIZE{960, 540};

[[noreturn]] void exit_on_shell_error(const std::string& reason) {
    log_error(SHELL_LOG, "{}", reason);
    quit_process(1);
}

/// The program cannot go on without its main window.
template <class T>
T or_exit(Result<T> result) {
    if (!result)
        exit_on_shell_error(result.error());
    return *std::move(result);
}

const MediaDevice& media_device() {
    const Result<MediaDevice>& device = shared_device_manager();
    if (!device)
        exit_on_shell_error(device.error());
    return *device;
}

/// How other threads ask for a frame. It is no window message: those are served before input, and could starve it.
class RepaintSignal {
public:
    RepaintSignal() {
        if (!event_)
            exit_on_shell_error("event loop: " + last_error("CreateEventW"));
    }

    void raise() {
        raised_ = true;
        SetEvent(event_.get());
    }

    bool take() { return raised_.exchange(false); }
    HANDLE event() const { return event_.get(); }

private:
    std::atomic<bool> raised_ = false;
    UniqueHandle event_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
};

/// Records the presses of the primary button, and hands a double click on as a plain second press.
void click_message_hook(MSG& message, ClickRing& clicks) {
    if (message.message != WM_LBUTTONDOWN && message.message != WM_LBUTTONDBLCLK)
        return;
    clicks.record_click(message.message == WM_LBUTTONDBLCLK ? 2 : 1, monotonic_now());
    message.message = WM_LBUTTONDOWN;
}

PaintedWindow create_main_window(WindowListener& listener, const MediaDevice& device) {
    // The system chooses the monitor, which with a projector as a second one need not be the primary monitor.
    const WindowSpec spec{
        .title = std::string(PRODUCT_NAME),
        .inner_size = MAIN_WINDOW_SIZE,
        .min_inner_size = MAIN_WINDOW_MIN_SIZE,
        .decorated = false,
        .accepts_files = true,
        .centered_on_its_monitor = true,
    };
    PaintedWindow window = or_exit(PaintedWindow::create(spec, listener, device));
    if (!install_aspect_hook(window.native->handle()))
        log_warn(SHELL_LOG, "the window did not take the resize hook; its proportions are not kept");
    return window;
}

/// Lives until the process ends.
class ShellState final : private WindowListener {
public:
    explicit ShellState(LaunchArgs launch_args)
        : app_(gui_context_, std::move(launch_args), {video_hooks_, std::make_shared<MfDeckFactory>()}) {
        gui_context_.set_viewport_renderer([this](const gui::Viewport& viewport, const gui::Body& body) {
            extras_.render_extra_viewport(viewport, body);
        });
        request_redraw();
        app_started_ = true;
    }

    [[noreturn]] void run() {
        for (;;) {
            dispatch_messages();
            run_due_frame();
            wait_for_work();
        }
    }

private:
    void request_redraw() override { pacer_.request_redraw(); }
    bool in_frame() const override { return in_frame_; }

    void end_session() override {
        if (app_started_)
            app_.quit_on_close_command();
        quit_process(0);
    }

    void run_due_frame() override {
        if (const auto due = next_frame(); in_frame_ || !due || *due > monotonic_now())
            return;
        in_frame_ = true;
        // A window procedure may be the caller, and nothing can unwind through the system's frames above it.
        if (!catch_panic([this] { run_frame(); }))
            quit_process(EXIT_CODE_AFTER_PANIC);
        in_frame_ = false;
    }

    void dispatch_messages() {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            if (message.message == WM_QUIT)
                quit_process(0);
            click_message_hook(message, clicks_);
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    std::optional<Instant> next_frame() {
        if (repaint_signal_.take())
            request_redraw();
        // Minimised, the window keeps its requests for later, unless another window or the exit depends on its frames.
        const NativeWindow& window = *main_window_.native;
        if (window.inner_size().empty() && extras_.empty() && !window.close_requested())
            return std::nullopt;
        const bool software_cap = device_.warp && environment_text("STILLREEL_WARP_CAP") != "0";
        return pacer_.next_frame(software_cap, gui_context_.any_popup_open());
    }

    void wait_for_work() {
        const HANDLE handles[] = {repaint_signal_.event(), timer_.handle()};
        DWORD handle_count = 1, timeout = INFINITE;
        if (const std::optional<Instant> due = next_frame()) {
            const Seconds delay = *due - monotonic_now();
            if (delay <= Seconds(0))
                return;
            if (timer_.start(delay))
                handle_count = 2;
            else
                timeout = static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(delay).count());
        }
        if (MsgWaitForMultipleObjectsEx(handle_count, handles, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
            WAIT_FAILED)
            exit_on_shell_error(last_error("MsgWaitForMultipleObjectsEx"));
    }

    void run_frame() {
        pacer_.begin_frame();
        FrameHost host(*main_window_.native, device_, clicks_);
        const gui::Output output =
            gui_context_.run(main_window_.native->take_input(), [&](gui::Ui& ui) { app_.ui(ui, host); });
        const Instant laid_out = monotonic_now();

        or_exit(main_window_.show_output(output, pipeline_, gui_context_.texture_changes()));
        main_window_.native->show();
        for (const std::optional<Seconds>& delay : {output.repaint_delay, extras_.finish_frame()})
            if (delay)
                pacer_.request_redraw_after(*delay, laid_out);
        pacer_.end_frame(monotonic_now(), main_video_stamp(output.drawing));

        host.window_commands.append_range(output.commands);
        execute(host.window_commands);
    }

    void execute(const std::vector<gui::WindowCommand>& commands) {
        bool closes = false;
        for (const gui::WindowCommand& command : commands) {
            closes |= std::holds_alternative<gui::window_command::Close>(command);
            main_window_.native->execute(command);
        }
        if (closes)
            app_.quit_on_close_command();
    }

    // A window reports to the listener while it is being made, so what that touches comes first.
    FramePacer pacer_{monotonic_now()};
    bool in_frame_ = false;
    /// The session may end while the rest is being made, when a call there serves the sent messages.
    bool app_started_ = false;
    ClickRing clicks_;
    RepaintSignal repaint_signal_;
    PreciseTimer timer_;
    VideoQuadHooks video_hooks_;
    gui::Context gui_context_{[this] { repaint_signal_.raise(); }};
    const MediaDevice& device_ = media_device();
    PaintedWindow main_window_ = create_main_window(*this, device_);
    PaintPipeline pipeline_ = or_exit(create_paint_pipeline(device_));
    ExtraViewports extras_{gui_context_, main_window_.native->handle(), pipeline_,
                           [this](const WindowSpec& spec) { return PaintedWindow::create(spec, *this, device_); }};
    App app_;
};

} // namespace

void run_event_loop(LaunchArgs launch_args) {
    // The file dialog and the drop target need this thread to be an OLE apartment.
    if (const Result<> started = check("OleInitialize", OleInitialize(nullptr)); !started)
        exit_on_shell_error("event loop: " + started.error());
    [[clang::no_destroy]] static ShellState shell(std::move(launch_args));
    shell.run();
}

} // namespace stillreel
