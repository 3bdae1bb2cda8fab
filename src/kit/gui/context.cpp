/*
 * Runs a window's frames on Dear ImGui, calling the caller's body once per pass. `run` queues the
 * new events and gives each pass its share: `begin_pass` feeds the library and opens the root
 * window, the body draws, and `end_pass` handles leftover keys and finishes the library's frame.
 * Passes repeat until the queue is empty and none is owed, up to a limit. Each window has a
 * library context of its own, which must be current around these calls, while siblings share
 * textures, handlers and the repainter through one `SharedState`.
 */
#include "kit/gui/context.h"

#include "kit/base/overloaded.h"
#include "kit/gui/input_queue.h"
#include "kit/gui/tessellation.h"
#include "kit/gui/ui.h"
#include "kit/gui/window_state.h"

#include <mutex>

namespace stillreel::gui {
namespace {

/// What is left after that many waits for the next frame, so that a layout that never settles cannot hang the window.
constexpr int MAX_PASSES = 32;

/// The library takes Tab in one pass, moves the focus in the next, and scrolls to it in the third.
constexpr int PASSES_PER_FOCUS_STEP = 3;

/// Makes a library context current for a scope; a window's pass may run another window's inside it.
class CurrentLibrary {
public:
    // `previous_` is initialized before this body runs, so it holds the context from before the
    // switch.
    explicit CurrentLibrary(ImGuiContext* library) { ImGui::SetCurrentContext(library); }
    ~CurrentLibrary() { ImGui::SetCurrentContext(previous_); }

private:
    ImGuiContext* previous_ = ImGui::GetCurrentContext();
};

void configure_library() {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasTextures;
    // `take_pass_events` already spreads quick input over passes; the library would otherwise hold
    // events back a second time.
    io.ConfigInputTrickleEventQueue = false;
    io.Fonts->TexDesiredFormat = ImTextureFormat_Alpha8;
    io.Fonts->Flags |= ImFontAtlasFlags_NoMouseCursors;
    ImGui::SetNavCursorVisible(false);

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = style.ItemSpacing = style.DisplaySafeAreaPadding = {0, 0};
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = style.ChildBorderSize = style.PopupBorderSize = 0;
    style.AntiAliasedLinesUseTex = false;
    style.CircleTessellationMaxError = 0.1f;
    style.Colors[ImGuiCol_NavCursor] = style.Colors[ImGuiCol_ScrollbarBg] = {};
}

/// The library gets the pointer, and of the keys only a Tab that no widget took: the others are ours.
void feed_library(WindowState& window) {
    ImGuiIO& io = ImGui::GetIO();
    Pointer& pointer = window.pointer;
    pointer.moved = false;
    pointer.event.reset();
    const Overloaded feed{
        [&](const PointerMoved& move) {
            // A pass may hold several moves, so one that changes nothing must not erase an earlier
            // one that did.
            pointer.moved |= move.position && move.position != pointer.position;
            pointer.position = move.position;
            const ImVec2 pixels = move.position ? window.to_pixels(*move.position) : ImVec2(-FLT_MAX, -FLT_MAX);
            // The library rounds down, and a position that went through points may be a hair short.
            io.AddMousePosEvent(pixels.x + 0.01f, pixels.y + 0.01f);
        },
        [&](const ButtonEvent& event) {
            pointer.event = event;
            io.AddMouseButtonEvent(static_cast<int>(event.button), event.pressed);
        },
        [&](const WheelTurned& wheel) { io.AddMouseWheelEvent(0, wheel.notches); },
        [](const auto&) {},
    };
    for (const Event& event : window.input.events)
        std::visit(feed, event);

    // The step that an earlier pass left pending becomes a key press lasting one pass: with none
    // pending, Tab and Shift are reported as up again.
    const std::optional<FocusStep> step = std::exchange(window.pending_step, std::nullopt);
    io.AddKeyEvent(ImGuiMod_Shift, step == FocusStep::Backward);
    io.AddKeyEvent(ImGuiKey_Tab, step.has_value());
    window.last_step = step.value_or(window.last_step);
}

void begin_pass(WindowState& window, Seconds elapsed) {
    constexpr float DRAG_THRESHOLD = 6, SHORTEST_PASS = 1e-5f;
    // The library's own font is never drawn, but a notch of the wheel scrolls five times its size.
    constexpr float SCROLL_LINE = 13;
    // The library scrolls this far past a widget that takes the focus, which leaves room for its outline.
    constexpr float FOCUS_SCROLL_MARGIN = 12;
    const float scale = window.input.pixels_per_point;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = window.to_pixels(window.screen()).Max;
    io.DeltaTime = std::max(static_cast<float>(elapsed.count()), SHORTEST_PASS);
    io.MouseDragThreshold = DRAG_THRESHOLD * scale;
    ImGui::GetStyle().FontSizeBase = SCROLL_LINE * scale;
    ImGui::GetStyle().ItemSpacing.y = FOCUS_SCROLL_MARGIN * scale;
    window.glyphs.configure(window.shared->default_face, scale);
    window.callbacks.clear();
    window.activated = false;
    window.output.cursor = Cursor::Default;
    window.focused_before_pass = window.focused();
    feed_library(window);

    ImGui::NewFrame();
    // `NewFrame` applies the queued events, so the button states are current only after it.
    window.pointer.primary_down = io.MouseDown[ImGuiMouseButton_Left];
    window.pointer.any_down = ImGui::IsAnyMouseDown();
    if (window.pointer.event && window.pointer.event->pressed)
        ImGui::SetNavCursorVisible(false);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("root", nullptr, BARE_WINDOW | ImGuiWindowFlags_NoBringToFrontOnFocus);
}

/// The keys that move the focus and close popups, as far as no widget took them.
void handle_navigation_keys(WindowState& window) {
    const int open_popups = window.library->OpenPopupStack.Size;
    for (const Event& event : window.input.events) {
        const auto* press = std::get_if<KeyPress>(&event);
        if (!press || press->modifiers.ctrl || press->modifiers.alt)
            continue;
        if (press->key == Key::Tab) {
            window.pending_step = press->modifiers.shift ? FocusStep::Backward : FocusStep::Forward;
        } else if (open_popups > 0 && (press->key == Key::Up || press->key == Key::Down)) {
            window.pending_step = press->key == Key::Up ? FocusStep::Backward : FocusStep::Forward;
        } else if (press->key == Key::Escape) {
            // Escape closes one level at a time: with 2 popups open, level 1 goes and level 0
            // stays.
            open_popups > 0 ? ImGui::ClosePopupToLevel(open_popups - 1, true) : ImGui::SetNavCursorVisible(false);
            window.settle();
            break;
        }
    }
    if (window.pending_step)
        window.settle(PASSES_PER_FOCUS_STEP);
}

/// A popup whose owner no longer shows it would keep the pointer from everything else.
void close_abandoned_popups(const ImGuiContext& library) {
    for (int level = 0; level < library.OpenPopupStack.Size; ++level) {
        const ImGuiPopupData& popup = library.OpenPopupStack[level];
        // A popup opened in this very pass has had no chance to be shown yet, so it is spared.
        // Closing level 1 of 3 also closes level 2; the stack then has size 1, which ends the
        // loop.
        if (popup.OpenFrameCount < library.FrameCount && !(popup.Window && popup.Window->Active))
            ImGui::ClosePopupToLevel(level, true);
    }
}

void end_pass(WindowState& window) {
    const ImGuiContext& library = *window.library;
    handle_navigation_keys(window);
    close_abandoned_popups(library);
    ImGui::End();
    ImGui::Render();
    collect_atlas_changes(*window.shared->textures);
    // Cleared only after the body, which in the pass of the release can still see what was
    // dragged.
    if (!window.pointer.primary_down)
        window.dragged = 0;
    // Which of several overlapping widgets is on top shows one pass late, as does whatever a click changed.
    if (library.HoveredId != library.HoveredIdPreviousFrame || window.pointer.event)
        window.settle();

    for (const std::string& link : std::exchange(window.links, {}))
        if (window.shared->link_handler)
            window.shared->link_handler(link);
}

} // namespace

// Shared by all copies of a `Repainter` and freed with the last one. `wake` never changes and
// needs no lock, while `causes` is read and written only under `mutex`.
struct Repainter::Link {
    const std::function<void()> wake;
    std::mutex mutex;
    std::vector<std::source_location> causes;

    void note(std::source_location where) {
        // File names are compared as text because equal names may have different addresses. Two
        // requests on one line count as one cause.
        const auto is_same = [&](std::source_location cause) {
            return cause.line() == where.line() && std::string_view(cause.file_name()) == where.file_name();
        };
        const std::lock_guard lock(mutex);
        if (std::ranges::none_of(causes, is_same))
            causes.push_back(where);
    }
};

// The cause is noted first, so that it is there when the frame comes. `note` has released its lock
// by the time `wake` runs.
void Repainter::request(std::source_location where) const {
    link_->note(where);
    link_->wake();
}

Context::Context(std::function<void()> wake) : Context(std::make_shared<SharedState>()) {
    window_->shared->repainter.link_ = std::make_shared<Repainter::Link>(std::move(wake));
}

Context::Context(std::shared_ptr<SharedState> shared) : window_(std::make_unique<WindowState>(std::move(shared))) {
    // `CreateContext` leaves the new context current only if none was before, and
    // `configure_library` needs it current. A sibling may be made during another window's pass,
    // whose context comes back at the end of the scope.
    const CurrentLibrary none(nullptr);
    window_->library = ImGui::CreateContext();
    configure_library();
}

// Defined here because `WindowState` is incomplete in the header. The moved-from context has a
// null `window_`, which the destructor checks.
Context::Context(Context&&) = default;

Context::~Context() {
    if (!window_)
        return;
    const CurrentLibrary current(window_->library);
    // Has to come before `DestroyContext`, which destroys the current context and its atlas.
    free_atlas(*window_->shared->textures);
    ImGui::DestroyContext();
}

Context Context::make_sibling() const {
    return Context(window_->shared);
}

void Context::set_default_face(FontFace face) {
    window_->shared->default_face = face;
}

void Context::set_link_handler(std::function<void(std::string_view)> handler) {
    window_->shared->link_handler = std::move(handler);
}

void Context::set_viewport_renderer(std::function<void(const Viewport&, const Body&)> renderer) {
    window_->shared->viewport_renderer = std::move(renderer);
}

Output Context::run(Input input, const Body& body) {
    WindowState& window = *window_;
    const CurrentLibrary current(window.library);
    Seconds elapsed = input.time - window.input.time;
    // New events line up behind those that an earlier frame had no passes left for.
    window.queue.append_range(input.events);
    window.input = std::move(input);
    window.context = this;

    const auto unfinished = [&] { return window.passes_to_settle > 0 || !window.queue.empty(); };
    int passes = 0;
    do {
        window.input.events.clear();
        // Passes owed to the layout take no events, so that the next event meets a settled
        // interface.
        if (window.passes_to_settle > 0)
            --window.passes_to_settle;
        else
            window.input.events = take_pass_events(window.queue);
        // Only the first pass gets the time, and `begin_pass` raises the zero of the others, as
        // the library demands a positive step: after 16 ms, three passes see 0.016, 0.00001 and
        // 0.00001 seconds.
        begin_pass(window, std::exchange(elapsed, {}));
        Ui ui(window, window.screen(), window.screen(), window.input.dark);
        body(ui);
        end_pass(window);
        // Seen by the first pass alone, or the body would act on one drop or close request several
        // times.
        window.input.dropped_files.clear();
        window.input.close_requested = false;
    } while (unfinished() && ++passes < MAX_PASSES);

    if (unfinished())
        window.output.repaint_delay = Seconds(0);
    window.output.drawing = collect_drawing(window.input.pixels_per_point);
    // The draw commands point into `callbacks`, so it is emptied only after the drawing is
    // collected.
    window.callbacks.clear();
    return std::exchange(window.output, {});
}

Texture Context::load_texture(std::shared_ptr<const RgbaImage> image) {
    return {window_->shared->textures, std::move(image)};
}

TextureChanges& Context::texture_changes() {
    return *window_->shared->textures;
}

Repainter Context::repainter() const {
    return window_->shared->repainter;
}

void Context::note_repaint_cause(std::source_location where) {
    window_->shared->repainter.link_->note(where);
}

std::vector<std::source_location> Context::take_repaint_causes() {
    Repainter::Link& link = *window_->shared->repainter.link_;
    // Read and emptied under one lock, so a cause noted meanwhile stays for the next call.
    const std::lock_guard lock(link.mutex);
    return std::exchange(link.causes, {});
}

bool Context::any_popup_open() const {
    return !window_->library->OpenPopupStack.empty();
}

} // namespace stillreel::gui
