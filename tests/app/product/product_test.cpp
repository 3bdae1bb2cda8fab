#include "app/product/product.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

TEST(Product, TheVersionShowsOnlyARealBuildNumber) {
    EXPECT_EQ(version_text(" 042 "), std::string(PRODUCT_VERSION) + " (build 42)");
    for (const char* build : {"", "0", "+1", "4x", "4294967296"})
        EXPECT_EQ(version_text(build), PRODUCT_VERSION) << build;
}

TEST(Product, TheIconIsAnRgbaPngOf512Pixels) {
    // The header chunk's name, then width, height, bits and colour type.
    EXPECT_THAT(icon_png().subspan(12, 14), testing::ElementsAre('I', 'H', 'D', 'R', 0, 0, 2, 0, 0, 0, 2, 0, 8, 6));
}

} // namespace
} // namespace stillreel
