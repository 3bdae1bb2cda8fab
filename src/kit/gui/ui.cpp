/*
 * Gives widgets their layout, input and output during a pass, on top of ImGui. A region is a small
 * value: copies have their own rectangle, row position and look, but share one window state with
 * its events, memory and output. Interaction registers a widget with the library and turns the
 * library's hover, press and focus state into a response. Consumed events leave the shared list,
 * so the order of calls decides who sees them.
 */
#include "kit/gui/ui.h"

#include "kit/gui/window_state.h"

namespace stillreel::gui {
namespace {

constexpr float DISABLED_ALPHA = 0.45f;

struct Animation {
    // Empty until the first use, and must be set before `value` is called.
    std::optional<bool> on;
    float from = 0;
    Instant since;

    // The duration is that of the whole way from 0 to 1. Starting from 0.25 and turned on, half
    // the duration later the value is 0.75.
    float value(Instant now, Seconds duration) const {
        const auto travelled = static_cast<float>((now - since) / duration);
        return std::clamp(*on ? from + travelled : from - travelled, 0.0f, 1.0f);
    }
};

void read_pointer(WindowState& window, Response& response, Sense sense, const ImRect& box) {
    const ImGuiID id = response.id.value();
    const bool released_on_it = ImGui::ButtonBehavior(box, id, &response.hovered, &response.held,
                                                      ImGuiButtonFlags_NoNavFocus | ImGuiButtonFlags_NoHoveredOnFocus);
    // Once `dragged` names this widget the branch is not taken again, so the start is reported in
    // one pass only.
    if (sense != Sense::Click && response.held && window.dragged != id &&
        ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left)) {
        window.dragged = id;
        response.drag_started = true;
    }
    response.dragged = window.dragged == id && response.held;
    response.drag_stopped = window.dragged == id && !response.held;
    // The release that ends a drag is not a click.
    response.clicked = released_on_it && !response.drag_stopped;
    response.secondary_clicked = response.hovered && ImGui::IsMouseReleased(ImGuiMouseButton_Right);
    if (response.clicked || response.dragged)
        response.pointer = window.pointer.position;
}

void read_focus(WindowState& window, Response& response) {
    const ImGuiID id = response.id.value();
    // A press takes the focus from every widget but the one that it lands on.
    if (window.focused_before_pass == id && response.hovered && window.pointer.event && window.library->NavId == id)
        ImGui::SetNavCursorVisible(true);
    response.has_focus = window.focused() == id;
    // Compared with the focus before the pass, so a widget that merely keeps it does not report a
    // gain.
    response.gained_focus = response.has_focus && window.focused_before_pass != id;
    response.gained_focus_backward = response.gained_focus && window.last_step == FocusStep::Backward;
}

} // namespace

// Paints into the library's current window, so that window must already have begun.
Ui::Ui(WindowState& window, Rect rect, Rect clip, bool dark)
    : window_(&window), rect_(rect), painter_(window, *ImGui::GetWindowDrawList(), clip), dark_(dark) {}

Rect Ui::screen_rect() const {
    return window_->screen();
}

// Rows are not held to the bottom of the region; `used_height_` may grow past it, which lets a
// container measure its body.
Rect Ui::allocate(float height) {
    const float top = rect_.top + used_height_;
    used_height_ += height;
    return {rect_.left, top, rect_.right, top + height};
}

Rect Ui::add_label(std::string_view text, Font font, Color color) {
    const Text lines = painter_.layout({text, font, color}, rect_.width());
    // Rounding the height up keeps the rows that follow on whole points if this one started there.
    return painter_.text(allocate(std::ceil(lines.size.y)).at(LEFT_TOP), LEFT_TOP, lines);
}

// The copy inherits the fading, the dark look and the disabled state. Its rows do not advance
// those of the parent.
Ui Ui::child(Rect rect) const {
    Ui ui = *this;
    ui.rect_ = rect;
    ui.used_height_ = 0;
    return ui;
}

Ui Ui::disabled() const {
    Ui ui = *this;
    ui.enabled_ = false;
    ui.painter_ = painter_.faded(DISABLED_ALPHA);
    return ui;
}

Ui Ui::darkened() const {
    Ui ui = *this;
    ui.dark_ = true;
    return ui;
}

const Input& Ui::input() const {
    return window_->input;
}

const Pointer& Ui::pointer() const {
    return window_->pointer;
}

bool Ui::key_pressed(Key key) const {
    return std::ranges::any_of(input().events, [&](const Event& event) {
        const auto* press = std::get_if<KeyPress>(&event);
        return press && press->key == key;
    });
}

// Removes every matching press, not just the first. Ctrl+S also takes Ctrl+Shift+S, so a caller
// that tells them apart must ask for the one with Shift first, while plain S never takes Ctrl+S.
bool Ui::consume_key(Key key, Modifiers modifiers) {
    const auto matches = [&](const Event& event) {
        const auto* press = std::get_if<KeyPress>(&event);
        return press && press->key == key && press->modifiers.ctrl == modifiers.ctrl &&
               (press->modifiers.shift || !modifiers.shift) && (press->modifiers.alt || !modifiers.alt);
    };
    return std::erase_if(window_->input.events, matches) > 0;
}

void Ui::consume_events(const std::function<bool(const Event&)>& take) {
    // The list is emptied first and refused events go back in their old order. While `take` runs,
    // the list holds only those already refused.
    for (Event& event : std::exchange(window_->input.events, {}))
        if (!take(event))
            window_->input.events.push_back(std::move(event));
}

Response Ui::interact(Id id, Rect rect, Sense sense) {
    Response response{id, rect};
    // A disabled widget is never registered with the library, so it can take neither the pointer
    // nor the focus.
    if (!enabled_)
        return response;

    ImGuiItemFlags flags = ImGuiItemFlags_AllowOverlap | ImGuiItemFlags_NoNavDisableMouseHover;
    if (sense == Sense::PointerOnly)
        flags |= ImGuiItemFlags_NoNav | ImGuiItemFlags_NoTabStop;
    // A menu stays alive under its own submenu.
    const bool in_popup = !window_->library->BeginPopupStack.empty();
    if (in_popup)
        flags |= ImGuiItemFlags_NoWindowHoverableCheck;

    const ImRect box = window_->to_pixels(rect);
    // ItemAdd is false for a widget that is clipped away. Its pointer state then stays empty, but
    // the focus is still read, so it can answer to the keyboard out of sight.
    if (ImGui::ItemAdd(box, id.value(), nullptr, flags))
        read_pointer(*window_, response, sense, box);
    read_focus(*window_, response);
    if (in_popup && window_->library->NavCursorVisible)
        response.hovered = false;
    // The press stays in the event list. The flag belongs to the window and keeps another widget
    // that gets the focus from answering to the same press.
    if (response.has_focus && !window_->activated && (key_pressed(Key::Enter) || key_pressed(Key::Space))) {
        // A click by keyboard leaves `pointer` empty, which tells it from one by the mouse.
        response.clicked = window_->activated = true;
        window_->settle();
    }
    return response;
}

bool Ui::has_focus(Id id) const {
    return window_->focused() == id.value();
}

void Ui::request_focus(Id id) {
    // Focusing the window can restore the widget that last had the focus there, so this comes
    // before SetFocusID.
    ImGui::FocusWindow(ImGui::GetCurrentWindow());
    // A pending move or initial focus request would otherwise replace the requested widget later.
    ImGui::NavMoveRequestCancel();
    window_->library->NavInitRequest = false;
    window_->library->NavInitResult.Clear();
    ImGui::SetFocusID(id.value(), ImGui::GetCurrentWindow());
    ImGui::SetNavCursorVisible(true);
    // Keeps an earlier Shift+Tab from being reported as the way this focus came.
    window_->last_step = FocusStep::Forward;
    window_->settle();
}

void Ui::drop_focus() {
    ImGui::SetNavCursorVisible(false);
    window_->settle();
}

void Ui::show_viewport(const Viewport& viewport, const Body& body) {
    window_->shared->viewport_renderer(viewport, body);
}

float Ui::animate_bool(Id id, bool on, Seconds duration) {
    const Instant now = input().time;
    const float goal = on ? 1 : 0;
    Animation& animation = memory<Animation>(id.with("animation"));
    // An empty `on` differs from both values, so the first call starts at the goal. On a reversal
    // the current value is worked out in the old direction before it is overwritten, so nothing
    // jumps.
    if (animation.on != on)
        animation = {on, animation.on ? animation.value(now, duration) : goal, now};
    const float value = animation.value(now, duration);
    // The clamp ends at exactly 0 or 1, so this comparison does become equal and the repaints
    // stop.
    if (value != goal)
        request_repaint();
    return value;
}

std::any& Ui::memory_slot(Id id) {
    return window_->memory[id.value()];
}

void Ui::request_repaint(Seconds delay, std::source_location where) {
    std::optional<Seconds>& earliest = window_->output.repaint_delay;
    // The earliest request wins, and a negative delay counts as zero. With 0.5 s pending, a
    // request for 2 s changes nothing and one for 0.1 s replaces it.
    earliest = std::clamp(delay, Seconds(0), earliest.value_or(Seconds::max()));
    context().note_repaint_cause(where);
}

void Ui::set_cursor(Cursor cursor) {
    // The last call in a pass wins.
    window_->output.cursor = cursor;
}

void Ui::open_url(std::string url) {
    window_->links.push_back(std::move(url));
}

void Ui::send_window_command(WindowCommand command) {
    window_->output.commands.push_back(std::move(command));
}

Context& Ui::context() const {
    return *window_->context;
}

} // namespace stillreel::gui
