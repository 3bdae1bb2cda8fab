/*
 * Plays the user of the settings window with clicks at fixed coordinates, then compares the
 * Settings it leaves and whether it reported a change. The fixture's driver calls
 * show_settings_window() and gathers the result in a flag that reported() reads and clears.
 * Lambdas stand in for the file dialog, the built-in clip and the thumbnail reader, so each test
 * chooses their answers. Thumbnails come from worker threads, so the tests wait for them with
 * eventually() and count the reads in a shared Disk.
 */
#include "app/settings_ui/settings_window.h"

#include "app/i18n/i18n.h"
#include "support/eventually.h"
#include "support/gui_driver.h"

#include <mutex>

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using namespace gui;
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr float TOGGLE_X = 58, TIME_X = 115, SOURCE_X = 300, DELETE_X = 690, OPTION_X = 720;

// The height at which a row's controls are hit. Rows are 106 apart: row 0 is at 103, row 2 at 315.
float insert_y(int row) {
    return 103 + 106 * static_cast<float>(row);
}

Insert own_insert(fs::path path) {
    return {.enabled = true, .time = 60, .path = std::move(path)};
}

/// Every clip but "garbled" has a picture. Shared with the workers, which may outlive a test.
struct Disk {
    std::mutex mutex;
    std::vector<fs::path> reads;
    /// Held to keep the workers from answering.
    std::mutex gate;

    SharedPicture read(const fs::path& path) {
        // Takes both locks or neither, so a worker stopped at the gate does not hold the mutex,
        // and its read is not counted yet.
        const std::scoped_lock lock(gate, mutex);
        reads.push_back(path);
        return path == "garbled" ? nullptr : std::make_shared<const Picture>(RgbaImage{1, 1, {1, 2, 3, 255}});
    }

    std::vector<fs::path> reads_so_far() {
        const std::lock_guard lock(mutex);
        return reads;
    }
};

/// The window is high enough for nothing to scroll, and is drawn right into the driver's.
class SettingsWindowTest : public testing::Test {
protected:
    SettingsWindowTest() {
        setup_i18n("en");
        // The body draws with the Ui of the current pass, so main_ui has to be set before
        // show_settings_window() runs.
        driver.context.set_viewport_renderer([this](const Viewport&, const Body& body) { body(*main_ui); });
    }

    void open(std::vector<Insert> inserts) {
        settings.inserts = std::move(inserts);
        window.open();
        driver.frame();
    }

    /// Whether a change was reported since the last call.
    bool reported() { return std::exchange(changed, false); }

    // Opens the select, then clicks in its list: entry 0 lies 40 below the first click, entry 2
    // lies 100 below.
    void pick(Vec2 select, int entry) {
        driver.click(select);
        driver.click(select + Vec2{0, 40 + 30 * static_cast<float>(entry)});
    }

    /// The textures of the thumbnails on show, from the top. No other texture is one pixel wide.
    std::vector<TextureId> thumbnails() {
        driver.frame();
        const auto& uploads = driver.context.texture_changes().set;
        std::vector<TextureId> shown;
        for (const Primitive& primitive : driver.output.drawing.primitives) {
            const TextureId texture = std::get<Mesh>(primitive.content).texture;
            if (std::ranges::find(uploads, texture, &TextureUpload::id)->image->width == 1)
                shown.push_back(texture);
        }
        return shown;
    }

    std::shared_ptr<Disk> disk = std::make_shared<Disk>();
    SettingsWindow::ClipPath dialog_answer, builtin_clip = "builtin";
    SettingsWindow window{
        .thumb_reader = [disk = disk](const fs::path& path) { return disk->read(path); },
        .pick_video_file = [this](std::string_view) { return dialog_answer; },
        .find_builtin_clip = [this] { return builtin_clip; },
    };
    Settings settings;
    bool changed = false;
    Ui* main_ui = nullptr;
    GuiDriver driver{[this](Ui& ui) {
                         main_ui = &ui;
                         // Gathered with |= so that a later pass without a change does not wipe
                         // the report of an earlier one.
                         changed |= show_settings_window(ui, window, settings);
                     },
                     {780, 1400}};
};

TEST_F(SettingsWindowTest, InsertsAreAddedEditedAndDeletedEachInItsOwnRow) {
    open({});
    EXPECT_FALSE(reported());
    for (const float add_button_y : {137.0f, 187.0f, 293.0f}) {
        driver.click({100, add_button_y});
        EXPECT_TRUE(reported());
    }
    const Insert fresh{.enabled = true, .time = 32400, .builtin = true};
    EXPECT_THAT(settings.inserts, ElementsAre(fresh, fresh, fresh));

    driver.click({TOGGLE_X, insert_y(0)});
    EXPECT_TRUE(reported());
    driver.click({TIME_X, insert_y(2)});
    EXPECT_FALSE(reported());
    // The digits fill hours, minutes and seconds: 01, 02 and 05 give 3600 + 120 + 5 = 3725.
    driver.type("010205");
    EXPECT_TRUE(reported());
    // Comes last because it moves row 2 up into the place of row 1.
    driver.click({DELETE_X, insert_y(1)});
    EXPECT_TRUE(reported());
    EXPECT_THAT(settings.inserts, ElementsAre(Insert{false, 32400, true}, Insert{true, 3725, true}));
}

TEST_F(SettingsWindowTest, ASourceChangesOnlyWhenAClipIsPicked) {
    struct Step {
        int entry;
        SettingsWindow::ClipPath answer;
        bool reported, builtin;
        fs::path path;
    };
    open({default_insert(), default_insert()});
    // Entry 1 asks for a file, and an empty answer changes nothing. Entry 0 returns to the
    // built-in clip: it ignores the dialog's "b", keeps the path "a", and reports a change even
    // when picked twice.
    for (const Step& step :
         {Step{1, {}, false, true, ""}, Step{1, "a", true, false, "a"}, Step{1, {}, false, false, "a"},
          Step{0, "b", true, true, "a"}, Step{0, "b", true, true, "a"}}) {
        dialog_answer = step.answer;
        pick({SOURCE_X, insert_y(1)}, step.entry);
        EXPECT_EQ(reported(), step.reported);
        EXPECT_THAT(settings.inserts, ElementsAre(default_insert(), Insert{true, 32400, step.builtin, step.path}));
    }
}

TEST_F(SettingsWindowTest, EachOptionChangesItsOwnSettingAlone) {
    struct Case {
        float y;
        std::optional<int> entry;
        Settings result;
    };
    // A case without an entry is a plain click. The second case picks the value that is already
    // set, which is still reported.
    const Case cases[] = {
        {235, 1, {.idle = IdleMode::Skip}},
        {235, 0, {}},
        {291, 1, {.insert_fit = InsertFit::Fill}},
        {347, {}, {.rewind_at_end = false}},
        {403, {}, {.insert_muted = true}},
        {459, {}, {.keep_video_proportions = false}},
        {568, {}, {.check_updates = false}},
        {677, 1, {.language = "en"}},
        {677, 2, {.language = "uk"}},
    };
    open({});
    for (const Case& option : cases) {
        // Each case starts from the defaults, so comparing the whole struct reveals a control that
        // also writes to another setting.
        settings = {};
        option.entry ? pick({OPTION_X, option.y}, *option.entry) : driver.click({OPTION_X, option.y});
        EXPECT_TRUE(reported()) << option.y;
        EXPECT_EQ(settings, option.result) << option.y;
    }

    settings.language = "fr";
    driver.frame();
    EXPECT_EQ(settings.language, "fr");
    pick({OPTION_X, 677}, 0);
    EXPECT_EQ(settings.language, std::nullopt);
}

TEST_F(SettingsWindowTest, TheKeyboardScrollsFarEnoughForTheFocusOutline) {
    driver.input.size.y = 380;
    open({});
    driver.key(Key::Tab, {.shift = true});
    driver.click({OPTION_X, 312}); // The top of the language select, when its card ends at the margin.
    EXPECT_TRUE(driver.context.any_popup_open());
}

TEST_F(SettingsWindowTest, ItClosesByEscapeOrByRequestAndKeepsTheLastChange) {
    open({default_insert()});
    driver.click({TIME_X, insert_y(0)});
    // Both events fall into one frame, so the 7 has to be stored before Escape closes the window.
    // Alone it means seven hours.
    driver.frame({TextTyped{"7"}, KeyPress{Key::Escape, {.shift = true}}});
    EXPECT_FALSE(window.settings_open);
    EXPECT_TRUE(reported());
    EXPECT_EQ(settings.inserts[0].time, 7u * 3600);

    open({});
    driver.input.close_requested = true;
    driver.frame();
    EXPECT_FALSE(window.settings_open);
    EXPECT_FALSE(reported());
    EXPECT_EQ(driver.output.repaint_delay, Seconds(0));
}

TEST_F(SettingsWindowTest, EachClipIsReadOnceWhileTheWindowIsOpen) {
    const Insert builtin_with_path{.builtin = true, .path = "unused"};
    open({own_insert("a"), own_insert("garbled"), builtin_with_path, own_insert(""), own_insert("a")});
    // The garbled clip never shows a thumbnail, so only the count tells that it was read. The
    // built-in insert reads builtin_clip instead of its own path, and the empty path is not read.
    ASSERT_TRUE(eventually([&] { return thumbnails().size() == 3 && disk->reads_so_far().size() >= 3; }));
    const std::vector<TextureId> shown = thumbnails();
    EXPECT_EQ(shown[0], shown[2]);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_THAT(disk->reads_so_far(), UnorderedElementsAre("a", "garbled", "builtin"));

    driver.key(Key::Escape);
    // Closing frees the textures, so the reopened window has to read "a" again, which makes four
    // reads in all.
    EXPECT_THAT(driver.context.texture_changes().free, testing::IsSupersetOf({shown[0], shown[1]}));
    builtin_clip.reset();
    open({builtin_with_path, own_insert("a")});
    ASSERT_TRUE(eventually([&] { return thumbnails().size() == 1; }));
    EXPECT_THAT(disk->reads_so_far(), UnorderedElementsAre("a", "garbled", "builtin", "a"));
}

TEST_F(SettingsWindowTest, AWorkerMayAnswerAfterTheWindowHasClosed) {
    {
        // Stops the workers during both openings. It must be released before the wait below, which
        // needs two finished reads and still expects a single thumbnail.
        const std::lock_guard slow_disk(disk->gate);
        open({own_insert("a")});
        EXPECT_TRUE(thumbnails().empty());
        driver.key(Key::Escape);
        open({own_insert("a")});
    }
    EXPECT_TRUE(eventually([&] { return thumbnails().size() == 1 && disk->reads_so_far().size() == 2; }));
}

TEST(Thumbnail, IsCroppedAroundItsMiddle) {
    // The crop is the middle 16:9 part, in fractions of the size. Of 320x240 it keeps 180 rows and
    // loses 30/240 = 0.125 at the top and bottom; of 400x180 it keeps 320 columns and loses 0.1 at
    // each side. A width of zero gives the whole rectangle.
    const std::pair<Vec2, Rect> cases[] = {
        {{320, 180}, UNIT_RECT},
        {{320, 240}, {0, 0.125f, 1, 0.875f}},
        {{400, 180}, {0.1f, 0, 0.9f, 1}},
        {{0, 180}, UNIT_RECT},
    };
    const auto edges = [](Rect rect) { return std::array{rect.left, rect.top, rect.right, rect.bottom}; };
    for (const auto& [size, crop] : cases)
        EXPECT_THAT(edges(thumbnail_crop(size)), testing::Pointwise(testing::FloatNear(1e-6f), edges(crop)));
}

} // namespace
} // namespace stillreel
