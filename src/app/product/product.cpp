/*
 * Supplies the version text and the icon built into the program.
 */
#include "app/product/product.h"

#include "kit/base/text.h"

#include <format>
#include <limits>

namespace stillreel {

std::string version_text(std::string_view build_text) {
    // Text that yields no number counts as 0, which means no build number.
    const std::uint64_t build = parse_digits(trim(build_text)).value_or(0);
    if (build == 0 || build > std::numeric_limits<std::uint32_t>::max())
        return std::string(PRODUCT_VERSION);
    return std::format("{} (build {})", PRODUCT_VERSION, build);
}

std::span<const std::uint8_t> icon_png() {
    // Static, so the returned span stays valid after the call.
    static constexpr std::uint8_t PNG[] = {
#embed "icon.png"
    };
    return PNG;
}

} // namespace stillreel
