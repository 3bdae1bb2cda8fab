/*
 * Shows the main window's content without a window, a graphics device or a conductor. In each
 * frame the driver passes the members below to `show_content`, so a test changes them and sees the
 * effect in the next frame. What the content does comes out in three places: window commands in
 * the host, conductor commands in a queue that nobody else reads, and picked actions in a list.
 */
#pragma once

#include "app/main_window/content.h"
#include "app/win_shell/video_quad.h"
#include "support/gui_driver.h"

namespace stillreel {

/// A shell that only takes notes.
struct FakeHost : WindowHost {
    WindowInfo window_info() const override { return info; }
    void send_window_command(gui::WindowCommand command) override { commands.push_back(std::move(command)); }
    void set_kept_aspect(std::optional<float>) override {}
    // Hands each click over once, so a later frame doesn't see it again.
    std::vector<ClickEvent> take_clicks() override { return std::exchange(clicks, {}); }
    Seconds double_click_time() const override { return Seconds(0.5); }
    std::string gpu_description() const override { return {}; }

    WindowInfo info;
    std::vector<gui::WindowCommand> commands;
    std::vector<ClickEvent> clicks;
};

/// The main window's content over a paused video of 640 by 360 pixels.
struct ContentDriver {
    // Makes a deck that isn't playing. The serial is 1 each time although the picture is a new
    // object, so two such decks differ in the picture alone.
    static DeckView deck(VideoSize size) {
        return {.name = "film.mp4",
                .duration = 100,
                .video_size = size,
                .picture_serial = 1,
                .picture = std::make_shared<const Picture>(EngineFrame{nullptr, size.width, size.height})};
    }

    void show(gui::Ui& ui) {
        // The sender is made anew in each frame, and its commands wait in the receiver until a
        // test takes them.
        const Sender<ConductorCommand> sender = conductor.sender();
        const ContentResult result = show_content(ui, state,
                                                  {.view = view,
                                                   .insert_fit = insert_fit,
                                                   .over_banner = over_banner,
                                                   .host = host,
                                                   .hooks = hooks,
                                                   .commands = sender,
                                                   .clock = clock,
                                                   .recent = recent,
                                                   .recent_shown = recent});
        if (result.pick)
            picks.push_back(*result.pick);
    }

    /// What the conductor was sent since the last call, apart from the area's size.
    std::vector<ConductorCommand> take_commands() {
        std::vector<ConductorCommand> commands;
        // Empties the queue. The target size follows from the layout and would otherwise turn up
        // among the commands that a test's input caused.
        while (auto command = conductor.try_receive())
            if (!std::holds_alternative<command::SetTargetSize>(*command))
                commands.push_back(*command);
        return commands;
    }

    ConductorView view{.main = deck({640, 360})};
    InsertFit insert_fit = InsertFit::Fit;
    bool over_banner = false;
    std::vector<std::filesystem::path> recent;
    std::vector<UiAction> picks;
    ClockReading clock;
    FakeHost host;
    VideoQuadHooks hooks;
    Receiver<ConductorCommand> conductor;
    ContentState state;
    // Comes last because its callback uses the members above: they exist before the driver is
    // built and outlive it. The callback holds `this`, so the object must not be moved.
    GuiDriver gui{[this](gui::Ui& ui) { show(ui); }};
};

} // namespace stillreel
