/*
 * Checks the names shown for paths and the comparison of paths by their components, without
 * needing the files to exist.
 */
#include "core/paths.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(Paths, TheDisplayNameIsTheFileNameOrElseTheWholePath) {
    EXPECT_EQ(display_name("/videos/clip.mp4"), "clip.mp4");
    EXPECT_EQ(display_name("/videos/old/"), "old");
    for (const char* nameless : {"", "/", "videos/.."})
        EXPECT_EQ(display_name(nameless), nameless);
#ifdef _WIN32
    // A lone surrogate has no UTF-8 form, so U+FFFD takes its place.
    EXPECT_EQ(display_name(L"C:\\v\\\xD800.mp4"), "\uFFFD.mp4");
    EXPECT_EQ(display_name("C:\\"), "C:\\");
#endif
}

TEST(Paths, SeparatorsAndDotsDoNotMakeADifference) {
    EXPECT_TRUE(same_components("/v//a.mp4", "/v/./a.mp4/"));
    EXPECT_FALSE(same_components("/v/a.mp4", "/v/A.mp4"));
    EXPECT_FALSE(same_components("/v/a.mp4", "v/a.mp4"));
    // Dropping "link/.." would be wrong if link were a symbolic link, since its parent may lie
    // elsewhere.
    EXPECT_FALSE(same_components("/v/link/../a.mp4", "/v/a.mp4"));
#ifdef _WIN32
    EXPECT_TRUE(same_components(R"(C:\v\a.mp4)", "C:/v/a.mp4"));
    EXPECT_TRUE(same_components(R"(\\server\share\a.mp4)", "//server/share/a.mp4"));
    EXPECT_FALSE(same_components(R"(C:\a.mp4)", R"(D:\a.mp4)"));
#endif
}

} // namespace
} // namespace stillreel
