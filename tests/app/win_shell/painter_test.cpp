/*
 * Paints clips and meshes into a real window and judges each result by one pixel read back from
 * its back buffer. Video opens a clip and wraps its engine in a quad, and the fixture holds the
 * device with the window and pipeline made from it. A test hands primitives to draw, which paints
 * them and returns the colour. Successive draws in a test share the pipeline, so what an earlier
 * frame left behind can show in a later one, and several tests rely on that.
 */
#include "app/win_shell/d3d11_painter.h"
#include "app/win_shell/painted_window.h"
#include "decks.h"
#include "idle_listener.h"
#include "support/captured_log.h"
#include "support/scoped_environment.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using gui::Color;

constexpr gui::Rect WHOLE{0, 0, 320, 180};
constexpr Color BLUE_CLIP(BLUE[0], BLUE[1], BLUE[2], 255), ORANGE_CLIP(ORANGE[0], ORANGE[1], ORANGE[2], 255);

// Decoded video does not give back the exact source colour, so each channel may be off by 8. Alpha
// is not compared.
MATCHER_P(IsNear, color, "") {
    constexpr int TOLERANCE = 8;
    return std::abs(arg.r - color.r) <= TOLERANCE && std::abs(arg.g - color.g) <= TOLERANCE &&
           std::abs(arg.b - color.b) <= TOLERANCE;
}

struct Video {
    explicit Video(const char* name) : deck(open_playable(clip(name))), engine(first_frame(*deck).engine) {}

    /// As a frame of the one size and stamp that all of these tests use.
    gui::Primitive quad(std::int64_t stamp = 0, VideoSlot slot = VideoSlot::Main, float alpha = 1) const {
        const EngineFrame frame{engine, 640, 360, stamp};
        return {WHOLE, VideoQuadHooks().make_video_shape(slot, std::make_shared<const Picture>(frame),
                                                         {.rect = WHOLE, .alpha = alpha})};
    }

    // Must stay ahead of the engine: members are initialised in this order, and the engine comes
    // from this deck's first frame.
    std::unique_ptr<Deck> deck;
    // A share of its own, so that a quad can still name the engine after a test has destroyed the
    // deck.
    std::shared_ptr<IMFMediaEngine> engine;
};

class Painter : public testing::Test {
protected:
    /// The colour near the bottom of the window, where the clips have no bar.
    Color draw(std::vector<gui::Primitive> primitives) {
        drawing.primitives = std::move(primitives);
        const Result<> drawn = draw_frame(window.surface, pipeline, changes, drawing);
        EXPECT_TRUE(drawn) << drawn.error();

        const ComPtr<ID3D11Texture2D> buffer = back_buffer(window.surface).value();
        D3D11_TEXTURE2D_DESC description;
        buffer->GetDesc(&description);
        // Only a staging texture can be copied to from the GPU and then mapped for reading. It may
        // have no bind flags, or its creation fails.
        description.Usage = D3D11_USAGE_STAGING;
        description.BindFlags = 0;
        description.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
        ComPtr<ID3D11Texture2D> copy;
        device.device->CreateTexture2D(&description, nullptr, &copy);
        device.context->CopyResource(copy.Get(), buffer.Get());
        D3D11_MAPPED_SUBRESOURCE mapped;
        // Without the do-not-wait flag, this blocks until the GPU has finished the copy.
        device.context->Map(copy.Get(), 0, D3D11_MAP_READ, 0, &mapped);
        // Row 150, column 100, at four bytes a pixel. Rows are stepped by RowPitch because the
        // driver may pad them beyond the picture's width. The bytes lie as blue, green, red.
        const auto* bgra = static_cast<const std::uint8_t*>(mapped.pData) + 150 * mapped.RowPitch + 4 * 100;
        const Color color{bgra[2], bgra[1], bgra[0], 255};
        device.context->Unmap(copy.Get(), 0);
        return color;
    }

    // The order of these members matters: the window and the pipeline are built from the device,
    // and the window also takes the listener.
    MediaDevice device = shared_device_manager().value();
    IdleListener listener;
    PaintedWindow window =
        PaintedWindow::create({.inner_size = WHOLE.size(), .decorated = false}, listener, device).value();
    PaintPipeline pipeline = create_paint_pipeline(device).value();
    gui::TextureChanges changes;
    gui::Drawing drawing;
};

TEST_F(Painter, APictureOfAnotherEngineIsNewAndAnInsertIsBlendedOverIt) {
    const Video blue("blue.mp4"), orange("orange-720p.mp4");
    EXPECT_THAT(draw({blue.quad()}), IsNear(BLUE_CLIP));
    // Both quads carry stamp 0, so only the engine tells them apart. A painter that compared
    // stamps alone would still show blue.
    EXPECT_THAT(draw({orange.quad()}), IsNear(ORANGE_CLIP));
    EXPECT_THAT(draw({orange.quad(), blue.quad(0, VideoSlot::Insert, 0.25)}),
                IsNear(mix(ORANGE_CLIP, BLUE_CLIP, 0.25)));
}

TEST_F(Painter, AnEngineThatWasShutDownLeavesItsLastPictureOrNoneAndOneLineInTheLog) {
    // After the shutdown, the path chosen by "0" must keep the last blue picture, while "1" must
    // leave black.
    for (const char* direct : {"0", "1"}) {
        const ScopedEnvironment path("STILLREEL_DIRECT_VIDEO", direct);
        Video blue("blue.mp4");
        EXPECT_THAT(draw({blue.quad()}), IsNear(BLUE_CLIP));
        // Capturing starts after the good frame. Two new stamps then make two frames without a
        // picture, yet exactly one line is expected.
        const CapturedLog log;
        blue.deck.reset();
        for (const std::int64_t stamp : {1, 2})
            EXPECT_THAT(draw({blue.quad(stamp)}), IsNear(*direct == '1' ? Color::black() : BLUE_CLIP));
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("TransferVideoFrame")));
    }
}

TEST_F(Painter, MeshesAreDrawnOnFeatureLevel10WithTexturesFromFramesThatWereNotPainted) {
    constexpr D3D_FEATURE_LEVEL LEVEL = D3D_FEATURE_LEVEL_10_0;
    ASSERT_EQ(D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, &LEVEL, 1, D3D11_SDK_VERSION,
                                device.device.ReleaseAndGetAddressOf(), &device.feature_level,
                                device.context.ReleaseAndGetAddressOf()),
              S_OK);
    // Direct3D objects belong to the device that made them, so the window and the pipeline have to
    // be made again for the new one.
    window = PaintedWindow::create({.inner_size = WHOLE.size(), .decorated = false}, listener, device).value();
    pipeline = create_paint_pipeline(device).value();

    const auto pixel = [](Color color) {
        return std::make_shared<const RgbaImage>(RgbaImage{1, 1, {color.r, color.g, color.b, color.a}});
    };
    // Texture 7 starts blue, has its single pixel overwritten with orange at 0, 0, and is freed by
    // the same set of changes.
    changes = {.set = {{7, std::nullopt, pixel(BLUE_CLIP)}, {7, {{0, 0}}, pixel(ORANGE_CLIP)}}, .free = {7}};
    ShowWindow(window.native->handle(), SW_MINIMIZE);
    ASSERT_TRUE(window.show_output({}, pipeline, changes));

    const Color half = Color::white(128);
    // The long side of this triangle passes through 320, 180, the far corner of the window, so the
    // triangle covers all of it.
    drawing.vertices = {{{0, 0}, {}, half}, {{640, 0}, {}, half}, {{0, 360}, {}, half}};
    drawing.indices = {0, 1, 2};
    const gui::Primitive mesh{WHOLE, gui::Mesh{.texture = 7, .index_count = 3}};
    EXPECT_THAT(draw({mesh}), IsNear(ORANGE_CLIP.faded(0.5)));
    // The first draw could still use the texture, and the free took effect after it. Nothing is
    // left for this one to show.
    EXPECT_THAT(draw({mesh}), IsNear(Color::black()));
}

} // namespace
} // namespace stillreel
