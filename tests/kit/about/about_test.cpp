/*
 * Runs the About window without a real one: a driver plays the main window, and a sibling of its
 * context renders the viewport that the window asks for. The helper show() feeds keys to that
 * viewport and collects what comes back, which is heights, opened links, the open flag and the
 * repaint delay. The last test decodes the icon directly.
 */
#include "kit/about/about.h"

#include "app/product/product.h"
#include "kit/about/about_icon.h"
#include "kit/base/win32.h"
#include "support/gui_driver.h"

#include <gmock/gmock.h>
#include <objbase.h>

namespace stillreel {
namespace {

using namespace gui;
using testing::ElementsAre;

const AboutInfo INFO{.icon_png = icon_png(),
                     .name = "Player",
                     .version = "1.0",
                     .developer = "Ada",
                     .email = "ada@example.org",
                     .link = "https://example.org/player/"};

class About : public testing::Test {
protected:
    // COM is initialised per thread, so this call and the one in the destructor must stay paired
    // on the thread that runs the test.
    About() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~About() override { CoUninitialize(); }

    /// Opens a fresh window as the shell would, and sends it `keys`. Gives the heights that it asked for.
    std::vector<float> show(AboutWindow& about, std::initializer_list<Key> keys = {}) {
        std::vector<float> heights;
        // Declared before the driver so that it outlives the renderer that refers to it, and
        // filled only afterwards because its context is a sibling of the driver's.
        std::optional<Context> window;
        std::vector<Event> events;
        // Constructing the driver already runs one frame, and the renderer is not set by then, so
        // the window has to be closed for that frame.
        open = false;
        GuiDriver main([&](Ui& ui) { about.show_about(ui, open); });
        window.emplace(main.context.make_sibling());
        main.context.set_link_handler([&](std::string_view url) { links.emplace_back(url); });
        main.context.set_viewport_renderer([&](const Viewport& viewport, const Body& body) {
            // The exchange empties the events, so a key is delivered to one run of the viewport
            // and not repeated in the next.
            const Input input{.size = viewport.inner_size, .events = std::exchange(events, {})};
            // std::get throws on a command of another kind, so a test also fails if the window
            // asks for anything but a size.
            for (const WindowCommand& command : window->run(input, body).commands)
                heights.push_back(std::get<window_command::InnerSize>(command).size.y);
        });
        open = true;
        main.frame();
        for (const Key key : keys) {
            events = {KeyPress{key}};
            main.frame();
        }
        repaint_delay = main.output.repaint_delay;
        return heights;
    }

    bool open = false;
    std::optional<Seconds> repaint_delay;
    std::vector<std::string> links;
};

TEST_F(About, TheKeyboardReachesBothLinksAndEscapeCloses) {
    AboutWindow about(INFO);
    show(about, {Key::Tab, Key::Enter, Key::Tab, Key::Enter});
    EXPECT_THAT(links, ElementsAre("mailto:ada@example.org", INFO.link));
    EXPECT_TRUE(open);
    show(about, {Key::Escape});
    EXPECT_FALSE(open);
    EXPECT_EQ(repaint_delay, Seconds(0)) << "the window only goes with the next frame";
}

TEST_F(About, EveryOpeningAsksOnceForTheHeightOfTheContent) {
    AboutWindow about(INFO);
    const std::vector<float> heights = show(about, {Key::Tab, Key::Tab});
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_EQ(show(about), heights);

    // A PNG cut off after 100 bytes does not decode; the window still opens, 74 points lower in
    // height for want of the icon.
    AboutInfo broken = INFO;
    broken.icon_png = INFO.icon_png.first(100);
    AboutWindow without_icon(broken);
    EXPECT_THAT(show(without_icon), ElementsAre(heights[0] - 74));
}

TEST_F(About, TheIconIsShrunkAndPremultiplied) {
    const RgbaImage image = decode_about_icon(icon_png(), 128).value();
    ASSERT_EQ(image.pixels.size(), 128u * 128 * 4);
    int soft_pixels = 0;
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
        // With premultiplied alpha no colour channel exceeds alpha: half-transparent white is 128,
        // 128, 128, 128, while 255, 255, 255, 128 would fail.
        ASSERT_LE(std::max({pixel[0], pixel[1], pixel[2]}), pixel[3]);
        soft_pixels += pixel[3] > 0 && pixel[3] < 255;
    }
    // On opaque pixels the check above holds for any colour, so it proves something only if partly
    // transparent ones exist.
    EXPECT_GT(soft_pixels, 0);
}

} // namespace
} // namespace stillreel
