#pragma once

// PRODUCT_NAME, PRODUCT_VERSION, PRODUCT_SITE, DEVELOPER_NAME and DEVELOPER_EMAIL.
#include "app/product/build_settings.h"
#include "kit/base/app_identity.h"

#include <cstdint>
#include <span>
#include <string>

namespace stillreel {

inline constexpr AppIdentity APP_IDENTITY{.name = PRODUCT_NAME, .env_prefix = "STILLREEL"};

/// The version as people read it: "0.1.21", or "0.1.21 (build 42)" when the build has a number.
std::string version_text(std::string_view build_text = BUILD_TEXT);

/// The icon as a PNG file of 512 × 512 pixels, 8-bit RGBA.
std::span<const std::uint8_t> icon_png();

} // namespace stillreel
