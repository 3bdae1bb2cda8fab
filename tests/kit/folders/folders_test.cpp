/*
 * Checks where the data and log folders are placed for given environment variables, and how the
 * bytes of a broken file are kept under a name that tells the time and the content. The folder
 * rules are fed from a table instead of the real environment, apart from TMP; the copies are
 * written to a temporary folder.
 */
#include "kit/base/file.h"
#include "kit/base/text.h"
#include "kit/folders/broken_copy.h"
#include "kit/folders/folders.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

#include <map>
#include <regex>

#include <gtest/gtest.h>

namespace stillreel {
namespace {

namespace fs = std::filesystem;

// APP_DATA_DIR wins for both folders and is used as it stands, without App added. Otherwise data
// goes under APPDATA and logs under LOCALAPPDATA. An empty variable counts as unset, and with
// nothing left the temporary folder serves.
TEST(Folders, FollowTheEnvironment) {
    const ScopedEnvironment temporary("TMP", R"(C:\Тимчасове)");
    const struct {
        std::map<std::string_view, fs::path> variables;
        std::string_view data, logs;
    } cases[] = {
        {{{"APPDATA", R"(C:\r)"}, {"LOCALAPPDATA", R"(C:\l\)"}, {"APP_DATA_DIR", ""}},
         R"(C:\r\App)",
         R"(C:\l\App\Logs)"},
        {{{"APPDATA", R"(C:\r)"}, {"APP_DATA_DIR", "portable"}}, "portable", R"(portable\Logs)"},
        {{{"APPDATA", ""}}, R"(C:\Тимчасове\App)", R"(C:\Тимчасове\App\Logs)"},
    };
    for (const auto& test : cases) {
        // A name missing from the table gives nullopt, while an empty value is passed on, so the
        // resolver itself has to treat the two alike.
        const auto env = [&](std::string_view name) {
            return test.variables.contains(name) ? std::optional(test.variables.at(name)) : std::nullopt;
        };
        EXPECT_EQ(path_text(resolve_data_dir({"App", "APP"}, env)), test.data);
        EXPECT_EQ(path_text(resolve_log_dir({"App", "APP"}, env)), test.logs);
    }
}

// The eight digits are the two halves of the 64-bit hash combined by XOR: af63dc4c ^ 8601ec8c =
// 296230c0. The mark goes before the last extension only, and a leading dot does not begin an
// extension.
TEST(BrokenCopy, IsNamedAfterTheFileTheTimeAndTheBytes) {
    const TempFolder folder;
    // FNV-1a of "a" is af63dc4c8601ec8c.
    const std::pair<const char*, const char*> cases[] = {
        {"a.b.json", "a.b.broken-TIME-296230c0.json"},
        {"дані", "дані.broken-TIME-296230c0"},
        {".settings", ".settings.broken-TIME-296230c0"},
    };
    for (const auto& [name, copy_name] : cases) {
        const fs::path copy = keep_broken_copy(folder / path_from_text(name), "a").value();
        // The time of the copy differs from run to run, so its digits are replaced before the
        // names are compared.
        EXPECT_EQ(std::regex_replace(path_text(copy.filename()), std::regex(R"(20\d{6}-\d{6})"), "TIME"), copy_name);
        EXPECT_EQ(read_file(copy).value(), "a");
    }
}

TEST(BrokenCopy, IsMadeOnceForTheSameBytes) {
    const TempFolder folder;
    // The digits at the end are those of the content "a", so the old copy is found by its hash
    // although its time is long past. The content "b" has another hash and gets a second file.
    const fs::path earlier = folder / "settings.broken-20200101-000000-296230c0.json";
    ASSERT_TRUE(write_file(earlier, "a"));
    EXPECT_EQ(keep_broken_copy(folder / "settings.json", "a"), earlier);
    EXPECT_NE(keep_broken_copy(folder / "settings.json", "b").value(), earlier);
    EXPECT_EQ(list_folder(folder.path()).size(), 2u);
}

TEST(BrokenCopy, GivesNoneWhereItCannotWrite) {
    const TempFolder folder;
    // The parent folder is not created for the copy; failure is reported as nullopt, not thrown.
    EXPECT_EQ(keep_broken_copy(folder / "missing" / "settings.json", "a"), std::nullopt);
    EXPECT_EQ(keep_broken_copy(folder / "..", "a"), std::nullopt);
}

} // namespace
} // namespace stillreel
