/*
 * Checks that the program name and options are dropped from the arguments, and that the remaining
 * ones become absolute paths.
 */
#include "app/launch/file_arguments.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

TEST(FileArguments, AreAllButTheProgramAndTheOptionsMadeAbsolute) {
    const std::wstring here = std::filesystem::current_path();
    // The cases cover slashes with a `..` to resolve, a lone surrogate that must survive
    // unchanged, and an empty argument that stays empty.
    const wchar_t* arguments[] = {L"stillreel.exe", L"-x", L"C:/films/../a.mp4", L"фільм\xD800.mp4", L""};
    std::vector<std::wstring> files;
    for (const std::filesystem::path& file : file_arguments(arguments))
        files.push_back(file);
    EXPECT_THAT(files, testing::ElementsAre(L"C:\\a.mp4", here + L"\\фільм\xD800.mp4", L""));
    EXPECT_TRUE(file_arguments({}).empty());
}

} // namespace
} // namespace stillreel
