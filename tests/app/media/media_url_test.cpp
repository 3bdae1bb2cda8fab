/*
 * Checks that a path loses its verbatim prefix, that the UNC form gets the two backslashes of a
 * share back, and that a plain share path stays as it is.
 */
#include "app/media/media_url.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(MediaUrl, DropsTheVerbatimPrefix) {
    EXPECT_EQ(media_url_from_path(R"(\\?\C:\v\a.mp4)"), R"(C:\v\a.mp4)");
    EXPECT_EQ(media_url_from_path(R"(\\?\UNC\srv\share\a.mp4)"), R"(\\srv\share\a.mp4)");
    EXPECT_EQ(media_url_from_path(R"(\\srv\share\a.mp4)"), R"(\\srv\share\a.mp4)");
}

} // namespace
} // namespace stillreel
