/*
 * Checks where the built-in clip is looked for, with empty files in a temporary folder.
 */
#include "app/conductor/builtin_clip.h"

#include "kit/base/file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

namespace fs = std::filesystem;

TEST(BuiltinClip, IsAFileInResourcesOrElseBesideTheProgram) {
    const TempFolder root;
    const fs::path program = fs::canonical(root.path()) / "bin";
    const fs::path beside = program / "minute-of-silence.mp4";
    const fs::path resource = program.parent_path() / "Resources" / "minute-of-silence.mp4";
    fs::create_directories(program);
    // A folder takes the clip's name here, to show that only a file counts.
    fs::create_directories(resource);
    EXPECT_EQ(find_builtin_clip(program), std::nullopt);

    ASSERT_TRUE(write_file(beside, ""));
    EXPECT_EQ(find_builtin_clip(program), beside);

    // The folder must make way before a file can take its name. The clip beside the program stays,
    // so the next check proves that Resources comes first.
    fs::remove(resource);
    ASSERT_TRUE(write_file(resource, ""));
    EXPECT_EQ(find_builtin_clip(program), resource);

    EXPECT_TRUE(fs::exists(expected_builtin_clip().replace_filename("conductor_test.exe")));
}

} // namespace
} // namespace stillreel
