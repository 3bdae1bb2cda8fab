/*
 * Shows a second window whose creation always fails, and checks that the passes of one frame share
 * a single attempt and a single warning. finish_frame() ends the frame and so permits the next
 * attempt.
 */
#include "app/win_shell/extra_viewports.h"
#include "support/captured_log.h"
#include "support/gui_driver.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

TEST(ExtraViewports, AWindowThatCannotOpenIsTriedAndReportedOnceInEachFrame) {
    int attempts = 0;
    PaintPipeline pipeline;
    // Filled in later because it needs the driver's context, so the driver's callback has to check
    // it first.
    std::optional<ExtraViewports> extras;
    GuiDriver main_window([&](gui::Ui& ui) {
        if (extras)
            ui.show_viewport({.id = gui::Id("settings"), .title = "Settings"}, [](gui::Ui&) {});
    });
    extras.emplace(main_window.context, nullptr, pipeline, [&](const WindowSpec&) -> Result<PaintedWindow> {
        ++attempts;
        return fail("create_window: refused");
    });
    main_window.context.set_viewport_renderer(
        [&](const gui::Viewport& viewport, const gui::Body& body) { extras->render_extra_viewport(viewport, body); });

    const CapturedLog log;
    for (int frame = 1; frame <= 2; ++frame) {
        // A click takes several passes.
        main_window.click({100, 100});
        extras->finish_frame();
        EXPECT_EQ(attempts, frame);
    }
    EXPECT_THAT(log.lines(), testing::Each("warn stillreel::win_shell: the second window: create_window: refused"));
    // Counted separately, since Each() also accepts an empty log.
    EXPECT_EQ(log.lines().size(), 2u);
}

} // namespace
} // namespace stillreel
