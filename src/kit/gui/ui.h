#pragma once

#include "kit/gui/context.h"
#include "kit/gui/painter.h"

namespace stillreel::gui {

/// What a widget answers to. Where widgets overlap, the later one gets the pointer.
enum class Sense {
    /// Clicks, the keyboard focus, and Enter or Space while it has the focus.
    Click,
    /// The same, and a press that moves becomes a drag instead of a click.
    ClickAndDrag,
    /// Clicks and drags, but never the keyboard.
    PointerOnly,
};

struct Response {
    Id id;
    Rect rect;
    bool hovered = false;
    /// The primary button went down on it and is still down.
    bool held = false;
    /// By the primary button or by the keyboard.
    bool clicked = false;
    bool secondary_clicked = false;
    bool drag_started = false;
    /// From the pass in which the drag starts to the one before it stops.
    bool dragged = false;
    bool drag_stopped = false;
    bool has_focus = false;
    bool gained_focus = false;
    /// The focus came by Shift+Tab.
    bool gained_focus_backward = false;
    /// Where the pointer is, while it clicks or drags the widget.
    std::optional<Vec2> pointer;
    /// For a widget to say that it changed its value.
    bool changed = false;
};

/// The box around a popup, a tooltip or an area.
struct Frame {
    Color fill;
    Stroke border;
    float radius = 0;
    /// Between the border and the content.
    float margin = 0;
    Shadow shadow;

    float inset() const { return margin + border.width; }
};

/// A box that floats over the window's content, as high as its body.
struct Area {
    Id id;
    /// Its `anchor` lies at `point`.
    Vec2 point;
    Anchor anchor;
    float content_width;
    Frame frame;
    /// It moves as far as it takes to stay inside.
    std::optional<Rect> bounds = {};
};

/// A menu or a list. It stays inside the window, and scrolls when that is too low for it. While it is open, only
/// popups answer to the pointer. A press elsewhere or Escape closes it; Tab, Up and Down move the focus in it.
/// One row is pointed at: the focus hides the hovering, and a move of the pointer drops the focus.
struct Popup {
    enum class Side { Below, Right };

    Id id;
    /// What it is attached to. Without one, it shows where the pointer was when it opened.
    std::optional<Rect> owner;
    Side side = Side::Below;
    float content_width;
    Frame frame;
};

/// A region of a window during one pass. Widgets go at explicit rectangles; `allocate` hands out rows from the top.
class Ui {
public:
    // Layout and painting

    /// The bottom of a container that grows with its body means nothing.
    Rect rect() const { return rect_; }
    Rect screen_rect() const;
    /// The next row, as wide as the region.
    Rect allocate(float height);
    void add_space(float height) { allocate(height); }
    /// A wrapped paragraph in the next row.
    Rect add_label(std::string_view text, Font font, Color color);
    float used_height() const { return used_height_; }

    /// A region of its own over `rect`, on the same layer.
    Ui child(Rect rect) const;
    /// Faded, and nothing in it answers.
    Ui disabled() const;
    /// Dark whatever the system prefers.
    Ui darkened() const;
    bool dark() const { return dark_; }
    const Painter& painter() const { return painter_; }

    // Input

    /// `events` holds only those of this pass, and the files and the close request show in a frame's first pass.
    const Input& input() const;
    const Pointer& pointer() const;
    /// With any modifiers.
    bool key_pressed(Key key) const;
    /// Hides the matching presses from everything after the caller. Ctrl must be as asked; Shift and Alt may also be
    /// held when they are not asked for.
    bool consume_key(Key key, Modifiers modifiers = {});
    /// Offers this pass's events in order, and hides those for which `take` is true from everything after the caller.
    /// A Tab that nobody takes moves the focus, and an Escape drops it.
    void consume_events(const std::function<bool(const Event&)>& take);

    Response interact(Id id, Rect rect, Sense sense = Sense::Click);
    bool has_focus(Id id) const;
    /// From the region that holds the widget.
    void request_focus(Id id);
    void drop_focus();

    // Containers

    /// Gives the area's box.
    Rect area(const Area& area, const Body& body);
    /// The next row, as high as `body` and at most `max_height`. The scroll bar lies in the `gutter` to its right.
    void scroll_area(Id id, float max_height, float gutter, const Body& body);

    /// A popup belongs to the region that opens it, and `popup` must be called there in every pass.
    void open_popup(Id id);
    bool is_popup_open(Id id) const;
    /// Closes the popup that this region opened, if any.
    void close_own_popup();
    void close_all_popups();
    /// Shows the popup if it is open, and says so.
    bool popup(const Popup& popup, const Body& body);
    /// Shows beside the pointer once that has rested on the widget.
    void tooltip(const Response& widget, const Span& text, const Frame& frame);

    /// Runs `body` at once, in a native window of its own.
    void show_viewport(const Viewport& viewport, const Body& body);

    // From one pass to the next

    /// Moves linearly to 1 while `on` and to 0 otherwise, and asks for the frames. It starts at its goal.
    float animate_bool(Id id, bool on, Seconds duration);

    /// A value kept under `id` for the life of the window. An id holds one type.
    template <class T>
    T& memory(Id id) {
        std::any& slot = memory_slot(id);
        return slot.type() == typeid(T) ? std::any_cast<T&>(slot) : slot.emplace<T>();
    }

    // Output

    void request_repaint(Seconds delay = {}, std::source_location where = std::source_location::current());
    void set_cursor(Cursor cursor);
    void open_url(std::string url);
    void send_window_command(WindowCommand command);
    Context& context() const;

private:
    friend class Context;

    /// A region on the library's current window.
    Ui(WindowState& window, Rect rect, Rect clip, bool dark);

    std::any& memory_slot(Id id);
    /// Runs `body` in `rect` of the library's current window, and has the pass repeated if that changed `height`.
    void run_measured(float& height, Rect rect, Rect clip, const Body& body);
    void paint_frame(Rect rect, const Frame& frame);

    WindowState* window_;
    Rect rect_;
    Painter painter_;
    float used_height_ = 0;
    bool dark_;
    bool enabled_ = true;
};

} // namespace stillreel::gui
