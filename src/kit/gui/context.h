#pragma once

#include "kit/gui/font.h"
#include "kit/gui/id.h"
#include "kit/gui/input.h"
#include "kit/gui/output.h"

#include <functional>
#include <source_location>

namespace stillreel::gui {

class Ui;
struct SharedState;
struct WindowState;

/// Draws one pass of a window, or of a container in it.
using Body = std::function<void(Ui&)>;

/// A further native window, which lives while every frame of the main window shows it.
struct Viewport {
    Id id;
    std::string title;
    /// The size that it opens with.
    Vec2 inner_size;
    Vec2 min_inner_size;
    /// Without it, there are no minimise and maximise buttons either.
    bool resizable = true;
    /// It opens over the middle of the main window, rather than where the system puts it.
    bool centered = false;
};

/// Asks for a frame of the main window. Any thread may keep a copy and call it.
class Repainter {
public:
    /// `where` is remembered as the cause of that frame.
    void request(std::source_location where = std::source_location::current()) const;

private:
    friend class Context;
    struct Link;
    std::shared_ptr<Link> link_;
};

/// The interface of one native window. It needs no window to run. Main thread only.
class Context {
public:
    /// The context of the main window. `wake` is called by every `Repainter`, on its thread.
    explicit Context(std::function<void()> wake = [] {});
    Context(Context&&);
    ~Context();

    /// The context of another window. It shares with this one the textures and everything that the setters set.
    Context make_sibling() const;

    /// Needed before the first frame.
    void set_default_face(FontFace face);
    /// Receives the addresses given to `Ui::open_url`, after their pass.
    void set_link_handler(std::function<void(std::string_view)> handler);
    /// Receives the calls of `Ui::show_viewport`.
    void set_viewport_renderer(std::function<void(const Viewport&, const Body&)> renderer);

    /// One frame. `body` runs once for each pass, and there are as many passes as the input takes (see
    /// `take_pass_events`) and the layout needs to settle. So act on what the user did within `body`.
    Output run(Input input, const Body& body);

    Texture load_texture(std::shared_ptr<const RgbaImage> image);
    /// Gathers for all windows, however many frames go unpainted, until the renderer takes it out.
    TextureChanges& texture_changes();

    Repainter repainter() const;
    /// The places that asked for a frame since the last call, each once.
    std::vector<std::source_location> take_repaint_causes();

    bool any_popup_open() const;

private:
    friend class Ui;
    explicit Context(std::shared_ptr<SharedState> shared);
    void note_repaint_cause(std::source_location where);

    std::unique_ptr<WindowState> window_;
};

} // namespace stillreel::gui
