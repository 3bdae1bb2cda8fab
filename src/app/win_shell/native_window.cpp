/*
 * Wraps one top-level Win32 window. Messages enter at window_proc, which finds the object through
 * the window's user data; handle_message offers them to the keyboard and mouse translator first,
 * then records the rest in input_ and a few flags and asks the listener for a redraw. A frame
 * collects all this with take_input and answers through execute and set_cursor. While the system
 * runs its own loop for a move, a resize or a menu, a timer and WM_SIZE drive the frames instead.
 */
#include "app/win_shell/native_window.h"

#include "app/win_shell/aspect.h"
#include "app/win_shell/drop_target.h"
#include "app/win_shell/monitor.h"
#include "app/win_shell/opening_place.h"
#include "kit/base/overloaded.h"
#include "kit/base/text.h"

#include <dwmapi.h>
#include <ole2.h>

namespace stillreel {
namespace {

constexpr wchar_t CLASS_NAME[] = L"Stillreel";
constexpr UINT_PTR SYSTEM_LOOP_TIMER = 1;
constexpr WORD ICON_RESOURCE = 1;

Result<> register_window_class(WNDPROC procedure) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // CS_DBLCLKS is what makes the system send double-click messages to the window.
    const WNDCLASSEXW window_class{
        .cbSize = sizeof window_class,
        .style = CS_DBLCLKS,
        .lpfnWndProc = procedure,
        .hInstance = instance,
        .hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ICON_RESOURCE)),
        .hCursor = LoadCursorW(nullptr, IDC_ARROW),
        .lpszClassName = CLASS_NAME,
    };
    // create registers the class for each window, so from the second one on
    // ERROR_CLASS_ALREADY_EXISTS is the normal outcome and counts as success.
    if (!RegisterClassExW(&window_class) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return fail(last_error("RegisterClassExW"));
    return {};
}

/// A borderless window has the styles of a framed one, which give it snapping and the taskbar's minimise.
DWORD window_style(const WindowSpec& spec) {
    return spec.resizable ? WS_OVERLAPPEDWINDOW : WS_CAPTION | WS_SYSMENU;
}

bool system_prefers_dark() {
    // Starting at 1 means that a value which cannot be read counts as light.
    DWORD light = 1, size = sizeof light;
    RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                 L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
    return light == 0;
}

HCURSOR system_cursor(gui::Cursor cursor) {
    switch (cursor) {
        using enum gui::Cursor;
    // A null cursor hides the pointer.
    case None: return nullptr;
    case Default: return LoadCursorW(nullptr, IDC_ARROW);
    case PointingHand: return LoadCursorW(nullptr, IDC_HAND);
    case ResizeHorizontal: return LoadCursorW(nullptr, IDC_SIZEWE);
    case ResizeVertical: return LoadCursorW(nullptr, IDC_SIZENS);
    case ResizeNwSe: return LoadCursorW(nullptr, IDC_SIZENWSE);
    case ResizeNeSw: return LoadCursorW(nullptr, IDC_SIZENESW);
    }
    std::unreachable();
}

WPARAM hit_test_of(gui::ResizeDirection direction) {
    constexpr WPARAM CLOCKWISE_FROM_NORTH[] = {HTTOP,    HTTOPRIGHT,   HTRIGHT, HTBOTTOMRIGHT,
                                               HTBOTTOM, HTBOTTOMLEFT, HTLEFT,  HTTOPLEFT};
    // The enumerators of ResizeDirection must run clockwise from north like the table, since their
    // values are the index: 2 gives HTRIGHT.
    return CLOCKWISE_FROM_NORTH[std::to_underlying(direction)];
}

void bring_to_front(HWND window) {
    // SetForegroundWindow alone would leave a minimised window minimised.
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
}

/// Turns any move or resize into one that fills the monitor which it leads to. The system would make a maximised
/// window larger by the frame that it does not have, and carry a full-screen one to another monitor at its old size.
void fill_monitor(WINDOWPOS& change, bool fullscreen) {
    // A change of neither place nor size, such as one of the stacking order, is left as it is.
    if ((change.flags & SWP_NOMOVE) && (change.flags & SWP_NOSIZE))
        return;
    // The proposal starts from the current rectangle and takes over just the parts that the change
    // sets. A full-screen window of 1920 by 1080 at the origin that is moved to x = 1920 thus
    // lands on the monitor to the right and takes that one's whole size.
    PixelRect proposed = window_rect(change.hwnd);
    if (!(change.flags & SWP_NOMOVE))
        proposed = proposed.moved(change.x - proposed.left, change.y - proposed.top);
    if (!(change.flags & SWP_NOSIZE))
        proposed = proposed.resized({change.cx, change.cy});
    const auto monitor = monitor_of(to_win32_rect(proposed));
    if (!monitor)
        return;
    const PixelRect area = fullscreen ? monitor->rect : maximized_rect(*monitor);
    change.x = area.left;
    change.y = area.top;
    change.cx = area.width();
    change.cy = area.height();
    // Both parts are now filled in, so both must count, even if the caller asked for one of them.
    change.flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
}

} // namespace

NativeWindow::NativeWindow(const WindowSpec& spec, WindowListener& listener) : spec_(spec), listener_(listener) {}

Result<std::unique_ptr<NativeWindow>> NativeWindow::create(const WindowSpec& spec, WindowListener& listener) {
    const auto failure = [](const std::string& reason) { return fail("create_window: " + reason); };
    if (const Result<> registered = register_window_class(window_proc); !registered)
        return failure(registered.error());

    // The size waits until the window knows its monitor's scale.
    std::unique_ptr<NativeWindow> window(new NativeWindow(spec, listener));
    // With a given rectangle, the tiny window is created over its middle, so that it starts with
    // the scale of the monitor there.
    const PixelRect start =
        spec.centered_on ? spec.centered_on->centered({1, 1}) : PixelRect{CW_USEDEFAULT, CW_USEDEFAULT};
    // The last argument hands the object to WM_NCCREATE, which sets handle_ while this call is
    // still running. The steps below that use handle_ depend on it.
    const HWND handle = CreateWindowExW(0, CLASS_NAME, to_utf16(spec.title).c_str(), window_style(spec), start.left,
                                        start.top, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), window.get());
    if (!handle)
        return failure(last_error("CreateWindowExW"));

    // Read back after creation, because the system has by now replaced CW_USEDEFAULT with a real
    // position.
    const PixelRect first_placed = window_rect(handle);
    const PixelSize size = window->outer_size(spec.inner_size);
    const PixelRect opening = spec.centered_on ? spec.centered_on->centered(size)
                              : spec.centered_on_its_monitor
                                  ? centered_on_nearest_monitor(monitor_rects(), first_placed, size)
                                  : first_placed.resized(size);
    // SWP_FRAMECHANGED makes the system work out the client area again, which for a borderless
    // window becomes the whole rectangle.
    place_window(handle, opening, SWP_FRAMECHANGED);
    // This measures a framed window again at the scale it has now and shifts it into the work
    // area. A borderless one keeps its opening rectangle.
    if (spec.decorated)
        window->set_inner_size(spec.inner_size);
    window->follow_system_theme();
    if (spec.accepts_files)
        window->accept_files();
    return window;
}

NativeWindow::~NativeWindow() {
    // The handle is null if creation failed before WM_NCCREATE.
    if (!handle_)
        return;
    // The drop target's callbacks hold a pointer to this object, so it must be revoked while both
    // the window and the object exist.
    if (spec_.accepts_files)
        RevokeDragDrop(handle_);
    // DestroyWindow sends messages before it returns. With the pointer cleared they go to
    // DefWindowProcW and not into an object that is being destroyed.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

void NativeWindow::accept_files() {
    // The local pointer may go at the end of the function, as RegisterDragDrop keeps a reference
    // of its own. OLE must be initialised on this thread.
    const ComPtr<IDropTarget> target = make_drop_target({
        .hover =
            [this](bool hovering) {
                input_.files_hovering = hovering;
                listener_.request_redraw();
            },
        .drop = [this](std::vector<std::filesystem::path> files) { input_.dropped_files.append_range(files); },
    });
    RegisterDragDrop(handle_, target.Get());
}

void NativeWindow::follow_system_theme() {
    constexpr DWORD USE_IMMERSIVE_DARK_MODE = 20;
    // One reading serves both the GUI, through input_, and the title bar. The attribute expects a
    // four-byte BOOL, not a bool.
    const BOOL dark = input_.dark = system_prefers_dark();
    DwmSetWindowAttribute(handle_, USE_IMMERSIVE_DARK_MODE, &dark, sizeof dark);
}

LRESULT CALLBACK NativeWindow::window_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    // Messages that come earlier, such as the first WM_GETMINMAXINFO, find no user data and get
    // the system's handling below.
    if (message == WM_NCCREATE) {
        auto* created = static_cast<NativeWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
        created->handle_ = handle;
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    if (auto* window = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA)))
        if (const std::optional<LRESULT> result = window->handle_message(message, wparam, lparam))
            return *result;
    return DefWindowProcW(handle, message, wparam, lparam);
}

/// Without a result, the message also gets the system's handling.
std::optional<LRESULT> NativeWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    // What is pressed behind a dialog must not act once that has closed.
    if (listener_.in_frame() && is_press_message(message))
        return 0;
    if (keyboard_and_mouse_.translate(handle_, message, wparam, lparam)) {
        listener_.request_redraw();
        // System keys go on to DefWindowProcW even when translated, which keeps combinations such
        // as Alt+F4 working.
        return message == WM_SYSKEYDOWN ? std::nullopt : std::optional<LRESULT>(0);
    }

    switch (message) {
    case WM_CLOSE:
        // Returning 0 keeps DefWindowProcW from destroying the window. The request stays set until
        // take_input hands it to a frame.
        input_.close_requested = true;
        listener_.request_redraw();
        return 0;
    // Nothing here is worth holding up a sign-out or a shutdown for.
    case WM_QUERYENDSESSION: return TRUE;
    case WM_ENDSESSION:
        // A wparam of 0 means that the session goes on after all.
        if (wparam)
            listener_.end_session();
        return 0;
    // Reporting the background as erased keeps the system from clearing the picture before the
    // next one is drawn.
    case WM_ERASEBKGND: return TRUE;
    // The system must still handle WM_PAINT, because that validates the window; otherwise the
    // message would be sent again without end.
    case WM_PAINT: damaged_ = true; [[fallthrough]];
    case WM_SETFOCUS:
    case WM_KILLFOCUS: listener_.request_redraw(); return std::nullopt;
    case WM_SIZE:
        damaged_ = true;
        listener_.request_redraw();
        [[fallthrough]];
    case WM_TIMER:
        // Outside the system's loop the redraw request is enough. Inside it, size changes and
        // timer ticks have to run the frame from here.
        if (in_system_loop_)
            listener_.run_due_frame();
        return 0;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        in_system_loop_ = true;
        // The timer keeps frames coming while the user holds the mouse still and no size changes
        // arrive.
        SetTimer(handle_, SYSTEM_LOOP_TIMER, USER_TIMER_MINIMUM, nullptr);
        return 0;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        in_system_loop_ = false;
        KillTimer(handle_, SYSTEM_LOOP_TIMER);
        return 0;
    case WM_SETCURSOR:
        // Over a system frame the system picks the cursor, such as the resize arrows at the edges.
        if (LOWORD(lparam) != HTCLIENT)
            return std::nullopt;
        // Behind a dialog no frame runs that could bring a hidden pointer back.
        SetCursor(system_cursor(listener_.in_frame() ? gui::Cursor::Default : cursor_));
        return TRUE;
    case WM_GETMINMAXINFO: {
        const PixelSize smallest = outer_size(spec_.min_inner_size);
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {smallest.width, smallest.height};
        return 0;
    }
    case WM_DPICHANGED:
        // A full-screen window ignores the suggested rectangle and is fitted to its monitor by the
        // case below.
        if (!fullscreen())
            place_window(handle_, to_pixel_rect(*reinterpret_cast<const RECT*>(lparam)));
        [[fallthrough]];
    case WM_DISPLAYCHANGE:
        // If the resolution goes from 1920 by 1080 to 2560 by 1440, a full-screen window has to be
        // stretched to the new rectangle. A minimised one is left alone.
        if (const auto monitor = monitor_of(handle_); monitor && fullscreen() && !IsIconic(handle_))
            place_window(handle_, monitor->rect);
        listener_.request_redraw();
        return 0;
    case WM_SETTINGCHANGE:
        // The message is sent for many settings, so the theme is read again whichever of them
        // changed.
        follow_system_theme();
        listener_.request_redraw();
        return std::nullopt;
    default: return spec_.decorated ? std::nullopt : handle_borderless_frame(message, wparam, lparam);
    }
}

std::optional<LRESULT> NativeWindow::handle_borderless_frame(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_WINDOWPOSCHANGING:
        // A minimised window is excluded, since filling a monitor would undo its minimising.
        if ((fullscreen() || IsZoomed(handle_)) && !IsIconic(handle_))
            fill_monitor(*reinterpret_cast<WINDOWPOS*>(lparam), fullscreen());
        return std::nullopt;
    // The client area is the rectangle that is proposed: the whole window.
    case WM_NCCALCSIZE: return 0;
    // With no frame to hit, moves and resizes of a borderless window start from the StartDrag and
    // BeginResize commands.
    case WM_NCHITTEST: return HTCLIENT;
    // With -1 the system does not paint a frame.
    case WM_NCACTIVATE: return DefWindowProcW(handle_, message, wparam, -1);
    // There is no menu for Alt to enter, where it would swallow the next key.
    case WM_SYSCOMMAND: return (wparam & 0xFFF0) == SC_KEYMENU ? std::optional<LRESULT>(0) : std::nullopt;
    default: return std::nullopt;
    }
}

PixelSize NativeWindow::inner_size() const {
    RECT client{};
    if (!IsIconic(handle_))
        GetClientRect(handle_, &client);
    return to_pixel_rect(client).size();
}

PixelSize NativeWindow::outer_size(gui::Vec2 inner_points) const {
    // 800 by 600 points at a scale of 1.5 make 1200 by 900 pixels, to which a decorated window
    // adds its frame below.
    const gui::Vec2 pixels = inner_points * window_scale(handle_);
    RECT rect{0, 0, round_to_pixels(pixels.x), round_to_pixels(pixels.y)};
    if (spec_.decorated)
        AdjustWindowRectExForDpi(&rect, window_style(spec_), FALSE, 0, GetDpiForWindow(handle_));
    return to_pixel_rect(rect).size();
}

void NativeWindow::show() {
    if (!std::exchange(shown_, true))
        ShowWindow(handle_, SW_SHOW);
}

gui::Input NativeWindow::take_input() {
    if (const PixelSize size = inner_size(); !size.empty()) {
        input_.pixels_per_point = window_scale(handle_);
        input_.size = gui::Vec2(size.width, size.height) / input_.pixels_per_point;
    }
    // The copy takes along dropped files and the close request, which are then cleared so that one
    // frame alone sees them. Hovering, theme and size are lasting states and stay.
    gui::Input input = input_;
    input.time = monotonic_now();
    input.events = keyboard_and_mouse_.take_events();
    input_.dropped_files.clear();
    input_.close_requested = false;
    return input;
}

void NativeWindow::set_cursor(gui::Cursor cursor) {
    // Elsewhere on the screen the pointer belongs to other windows; WM_SETCURSOR applies the
    // stored cursor once it comes back.
    if (std::exchange(cursor_, cursor) != cursor && keyboard_and_mouse_.pointer_inside())
        SetCursor(system_cursor(cursor));
}

void NativeWindow::execute(const gui::WindowCommand& command) {
    using namespace gui::window_command;
    const Overloaded execute{
        [](const Close&) {},
        [&](const Focus&) { bring_to_front(handle_); },
        [&](const Title& title) {
            // ExtraViewports sends a title with each pass, so the system is called just when the
            // text differs.
            if (std::exchange(spec_.title, title.text) != title.text)
                SetWindowTextW(handle_, to_utf16(title.text).c_str());
        },
        [&](const StartDrag&) { begin_system_drag(HTCAPTION); },
        [&](const BeginResize& resize) { begin_system_drag(hit_test_of(resize.direction)); },
        [&](const InnerSize& inner) { set_inner_size(inner.size); },
        [&](const Minimized& minimized) { ShowWindow(handle_, minimized.on ? SW_MINIMIZE : SW_RESTORE); },
        [&](const Maximized& maximized) { ShowWindow(handle_, maximized.on ? SW_MAXIMIZE : SW_RESTORE); },
        [&](const Fullscreen& full) { set_fullscreen(full.on); },
    };
    std::visit(execute, command);
}

void NativeWindow::set_inner_size(gui::Vec2 points) {
    // While the window is maximised and borderless, fill_monitor would override the new size.
    if (IsZoomed(handle_))
        ShowWindow(handle_, SW_RESTORE);
    PixelRect rect = window_rect(handle_).resized(outer_size(points));
    if (const auto monitor = monitor_of(handle_)) {
        rect = shifted_inside(rect, monitor->work_area);
        // Of a window that is too high, it is the title bar that must stay within reach.
        rect = rect.moved(0, std::max(monitor->work_area.top - rect.top, 0));
    }
    place_window(handle_, rect);
}

void NativeWindow::set_fullscreen(bool on) {
    if (on == fullscreen())
        return;
    const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
    if (!on) {
        // Emptying windowed_ first makes fullscreen() false, so that the placement below is not
        // turned back into one that fills the monitor.
        const WINDOWPLACEMENT placement = *std::exchange(windowed_, std::nullopt);
        SetWindowLongPtrW(handle_, GWL_STYLE, style | window_style(spec_));
        // If the placement leads to a monitor of another scale, WM_DPICHANGED resizes the window
        // during the call, though the stored size was already right for that monitor. A changed
        // scale reveals this, and the second call sets the stored size again.
        const float scale = window_scale(handle_);
        SetWindowPlacement(handle_, &placement);
        // Coming back from a monitor of another scale, the window was scaled once too often.
        if (window_scale(handle_) != scale)
            SetWindowPlacement(handle_, &placement);
        // The flags make the empty rectangle count for nothing; the call is there to have the
        // frame worked out from the new style.
        place_window(handle_, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
        return;
    }
    WINDOWPLACEMENT placement{.length = sizeof placement};
    const auto monitor = monitor_of(handle_);
    if (!monitor || !GetWindowPlacement(handle_, &placement))
        return;
    // This must precede place_window: fullscreen() is then true, and handle_borderless_frame fills
    // the whole monitor.
    windowed_ = placement;
    // The system menu and the minimise box stay, for the taskbar's sake.
    SetWindowLongPtrW(handle_, GWL_STYLE, style & ~(WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MAXIMIZE));
    place_window(handle_, monitor->rect, SWP_FRAMECHANGED);
}

void NativeWindow::begin_system_drag(WPARAM hit_test) {
    POINT pointer;
    // A drag makes sense just while the primary button is held, and a full-screen window has to
    // stay on its rectangle.
    if (!keyboard_and_mouse_.primary_down() || fullscreen() || !GetCursorPos(&pointer))
        return;
    // The system's loop swallows the release. It is entered through the queue, outside the frame that asks for it.
    keyboard_and_mouse_.cancel_buttons();
    // The system's loop needs to capture the mouse for itself.
    ReleaseCapture();
    listener_.request_redraw();
    PostMessageW(handle_, WM_NCLBUTTONDOWN, hit_test, MAKELPARAM(pointer.x, pointer.y));
}

} // namespace stillreel
