#pragma once

#include "kit/gui/ui.h"

namespace stillreel {

/// A window without a screen, used by script. Every action is one frame, 1/60 s after the one before.
class GuiDriver {
public:
    explicit GuiDriver(gui::Body body, gui::Vec2 size = {960, 540});

    void frame(std::vector<gui::Event> events = {});
    /// Lets time pass, then runs a frame.
    void wait(Seconds duration);

    void move(gui::Vec2 to);
    void press(gui::Vec2 at, gui::Button button = gui::Button::Primary);
    void release(gui::Vec2 at, gui::Button button = gui::Button::Primary);
    /// Moves, presses and releases within one frame.
    void click(gui::Vec2 at, gui::Button button = gui::Button::Primary);
    void key(gui::Key key, gui::Modifiers modifiers = {});
    void type(std::string text);

    gui::Context context;
    /// For the next frame.
    gui::Input input;
    /// Of the last frame.
    gui::Output output;

private:
    gui::Body body_;
};

} // namespace stillreel
