/*
 * Runs the storage code on real files in a temporary folder: the atomic write, then the settings
 * and the recent list built on files of their own. Most tests put a file in place, load or save,
 * and compare the texts of all files in the folder, so a leftover temporary file or an extra copy
 * shows up as one more element. Failures come from replaced steps or from Windows handles that
 * deny sharing.
 */
#include "app/store/atomic_write.h"
#include "app/store/recent.h"
#include "app/store/settings_file.h"

#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <format>

namespace stillreel {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class Store : public Test {
protected:
    /// Of every file in the folder.
    std::vector<std::string> contents() const {
        // A locked file cannot be read and value() would throw, so locks are released before this
        // is called. The order of the files is not fixed, so differing texts are compared
        // unordered.
        std::vector<std::string> texts;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            texts.push_back(read_file(entry).value());
        return texts;
    }

    /// Keeps everybody else from opening or replacing the file.
    static UniqueHandle lock(const fs::path& path) {
        // The share mode of 0 shuts others out for as long as the returned handle lives.
        return UniqueHandle(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    }

    // Declared first, so that it exists before the paths and the settings file that are built from
    // it.
    const TempFolder folder;
    const CapturedLog log;
    const fs::path settings_json = folder / "settings.json";
    const fs::path recent_json = folder / "recent.json";
    SettingsFile file{folder.path()};
};

TEST_F(Store, AWriteThatFailsAtAnyStepLeavesOnlyTheOldFile) {
    constexpr FileError DISK_FULL{ERROR_DISK_FULL};
    const auto failure = [&](auto&&...) { return std::unexpected(DISK_FULL); };
    // Each case breaks one step and leaves the others real. The second creates the temporary file
    // and then reports failure; the third first writes "ew", a part of "new". Both leave something
    // behind that has to be removed.
    const WriteSteps cases[] = {
        {.open = failure},
        {.open = [&](const fs::path& path, auto mode) { return failure(OutputFile::open(path, mode)); }},
        {.write = [&](OutputFile& output, std::string_view bytes) { return failure(output.write(bytes.substr(1))); }},
        {.flush = failure},
        {.move = failure},
    };
    ASSERT_TRUE(write_file(settings_json, "old"));
    for (const WriteSteps& steps : cases) {
        EXPECT_EQ(write_atomic(settings_json, "new", steps), fail(DISK_FULL.text()));
        EXPECT_THAT(contents(), ElementsAre("old"));
    }

    EXPECT_FALSE(write_atomic(settings_json / "below a file", "new"));
    EXPECT_EQ(write_atomic(folder / "..", "new"), fail("no file name"));
    // Here the real move fails, since the target is locked.
    UniqueHandle locked = lock(settings_json);
    EXPECT_FALSE(write_atomic(settings_json, "new"));
    locked.reset();
    EXPECT_THAT(contents(), ElementsAre("old"));

    EXPECT_TRUE(write_atomic(settings_json, "new"));
    EXPECT_THAT(contents(), ElementsAre("new"));
}

TEST_F(Store, EachWriteHasATemporaryNameOfItsOwn) {
    std::vector<std::string> names;
    // Notes the temporary name, then moves the file for real. Both writes come from one process,
    // so the part after the process id has to tell them apart.
    const WriteSteps steps{.move = [&](const fs::path& from, const fs::path& to) {
        names.push_back(path_text(from));
        return move_file(from, to);
    }};
    ASSERT_TRUE(write_atomic(recent_json, "", steps) && write_atomic(recent_json, "", steps));
    const std::string prefix = std::format("{}.{}-", path_text(recent_json), GetCurrentProcessId());
    EXPECT_THAT(names, Each(AllOf(StartsWith(prefix), EndsWith(".tmp"))));
    EXPECT_NE(names[0], names[1]);
}

TEST_F(Store, AFirstLaunchHasTheDefaultsAndItsSaveMakesTheFolder) {
    file.data_dir /= L"Дані/Stillreel";
    // A missing file gives default_settings(), which has one insert; an unusable one gives
    // Settings{}, which has none.
    EXPECT_EQ(load_settings(file), default_settings());
    const Settings changed{.idle = IdleMode::Skip};
    EXPECT_TRUE(save_settings(file, changed));
    EXPECT_EQ(load_settings(file), changed);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(Store, BrokenSettingsAreCopiedUnlessTheyAreBlank) {
    // A byte order mark and a line break count as blank, so the file is reported but not copied.
    ASSERT_TRUE(write_file(settings_json, "\xEF\xBB\xBF\r\n"));
    EXPECT_EQ(load_settings(file), Settings{});
    EXPECT_THAT(contents(), SizeIs(1));

    const std::string broken = "\xEF\xBB\xBF{\"idle\": 1}";
    ASSERT_TRUE(write_file(settings_json, broken));
    EXPECT_EQ(load_settings(file), Settings{});
    EXPECT_THAT(contents(), ElementsAre(broken, broken));

    EXPECT_THAT(log.lines(), ElementsAre(EndsWith("); defaults are used, a copy is at None"),
                                         AllOf(StartsWith("warn stillreel::store: settings.json is not usable (idle"),
                                               HasSubstr("a copy is at Some(\""), HasSubstr(R"(\\settings.broken-)"))));
}

TEST_F(Store, SettingsThatCouldNotBeReadAreNeverLostToASave) {
    const std::string schedule = R"({"inserts": [[true, 1]]})";
    ASSERT_TRUE(write_file(settings_json, schedule));
    // A handle that lets others replace the file, but not read it.
    UniqueHandle locked(CreateFileW(settings_json.c_str(), GENERIC_READ, FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(load_settings(file), Settings{});
    EXPECT_THAT(log.lines(), ElementsAre(StartsWith("warn stillreel::store: settings.json cannot be read")));
    // The handle would let the file be replaced, so it is save_settings() itself that refuses,
    // because the content was never read.
    EXPECT_THAT(save_settings(file, {}).error_or(""), HasSubstr("left alone"));

    locked.reset();
    EXPECT_THAT(contents(), ElementsAre(schedule));
    // This save sets the unread schedule aside although it is valid; the next one adds no second
    // copy.
    EXPECT_TRUE(save_settings(file, {}));
    EXPECT_TRUE(save_settings(file, {.language = "uk"}));
    EXPECT_THAT(contents(), UnorderedElementsAre(schedule, HasSubstr("\"uk\"")));
}

TEST_F(Store, BrokenSettingsAreNotReplacedUntilTheirCopyIsMade) {
    // Plays a copy that fails. The lambda captures nothing, so *no_copy yields a plain function.
    const auto no_copy = [](const fs::path&, std::string_view) { return std::optional<fs::path>(); };
    const std::string broken = R"({"inserts": [[true, 1]],})";
    ASSERT_TRUE(write_file(settings_json, broken));
    EXPECT_EQ(load_settings(file, *no_copy), Settings{});
    EXPECT_THAT(save_settings(file, {}, *no_copy).error_or(""), HasSubstr("cannot be copied"));
    EXPECT_THAT(contents(), ElementsAre(broken));

    // With the real copy step the same save goes through: the broken text is set aside first, then
    // replaced.
    EXPECT_TRUE(save_settings(file, {.language = "uk"}));
    EXPECT_THAT(contents(), UnorderedElementsAre(broken, HasSubstr("\"uk\"")));
}

TEST_F(Store, APathThatIsNotUnicodeIsNotSaved) {
    // A lone surrogate has no UTF-8 form. Both saves fail before any file appears.
    const fs::path path = L"C:\\\xD800.mp4";
    const auto refusal = fail("path contains invalid UTF-8 characters");
    EXPECT_EQ(save_settings(file, {.inserts = {{.path = path}}}), refusal);
    EXPECT_EQ(save_recent({path}, folder.path()), refusal);
    EXPECT_THAT(contents(), IsEmpty());
}

TEST_F(Store, TheRecentListKeepsTheFirstTenDistinctFiles) {
    // The two spellings differ only in case and count as one file, with the first spelling kept.
    // With 1 to 11 that makes twelve, so 10 and 11 fall off.
    RecentFiles stored{L"C:\\Відео\\a.mp4", L"c:\\відео\\A.MP4"};
    for (int number = 1; number <= 11; ++number)
        stored.push_back(std::format("C:\\{}.mp4", number));
    ASSERT_TRUE(save_recent(stored, folder.path()));

    RecentFiles recent = load_recent(folder.path());
    ASSERT_THAT(recent, SizeIs(10));
    EXPECT_EQ(recent[0], stored[0]);
    EXPECT_EQ(recent[1], "C:\\1.mp4");

    // Matches C:\5.mp4 in spite of the slashes and moves it to the front, so the list stays at ten
    // and still ends with 9. The new file then pushes out 9.
    push_recent(recent, "C://5.mp4");
    EXPECT_EQ(recent.front(), "C:/5.mp4");
    EXPECT_EQ(recent.back(), "C:\\9.mp4");
    push_recent(recent, "C:\\new.mp4");
    EXPECT_EQ(recent.back(), "C:\\8.mp4");
}

TEST_F(Store, ABrokenRecentListIsEmptyAndCopiedSilently) {
    EXPECT_THAT(load_recent(folder.path()), IsEmpty());
    for (const char* text : {" \n", "[1]"}) {
        ASSERT_TRUE(write_file(recent_json, text));
        EXPECT_THAT(load_recent(folder.path()), IsEmpty());
    }
    // One file and one copy: the blank text was overwritten without being copied.
    EXPECT_THAT(contents(), ElementsAre("[1]", "[1]"));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(Store, OnlyFilesCountAsExisting) {
    ASSERT_TRUE(write_file(folder / "a.mp4", ""));
    EXPECT_THAT(keep_existing_recent({folder / "gone.mp4", folder.path(), folder / "a.mp4", ""}),
                ElementsAre(folder / "a.mp4"));
}

} // namespace
} // namespace stillreel
