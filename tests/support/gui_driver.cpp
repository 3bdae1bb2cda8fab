/*
 * Drives a gui::Context with made-up input and a simulated clock. The actions build events and
 * pass them to frame(), which advances the time, runs the body and stores the output.
 */
#include "support/gui_driver.h"

#include "app/design/fonts.h"

namespace stillreel {

using namespace gui;

GuiDriver::GuiDriver(Body body, Vec2 size)
    : input{.size = size, .time = Instant(Seconds(1000))}, body_(std::move(body)) {
    // Fonts must be in place before the first frame, which runs here so that output is filled from
    // the start.
    install_fonts(context);
    frame();
}

void GuiDriver::frame(std::vector<Event> events) {
    input.time += Seconds(1.0 / 60);
    input.events = std::move(events);
    output = context.run(input, body_);
    // These happen once; left set, they would repeat in the next frame.
    input.dropped_files.clear();
    input.close_requested = false;
}

void GuiDriver::wait(Seconds duration) {
    input.time += duration;
    frame();
}

void GuiDriver::move(Vec2 to) {
    frame({PointerMoved{to}});
}

void GuiDriver::press(Vec2 at, Button button) {
    // The event takes its time before frame() advances the clock.
    frame({PointerMoved{at}, ButtonEvent{button, true, at, input.time}});
}

void GuiDriver::release(Vec2 at, Button button) {
    frame({PointerMoved{at}, ButtonEvent{button, false, at, input.time}});
}

void GuiDriver::click(Vec2 at, Button button) {
    frame({PointerMoved{at}, ButtonEvent{button, true, at, input.time}, ButtonEvent{button, false, at, input.time}});
}

void GuiDriver::key(Key key, Modifiers modifiers) {
    frame({KeyPress{key, modifiers}});
}

void GuiDriver::type(std::string text) {
    frame({TextTyped{std::move(text)}});
}

} // namespace stillreel
