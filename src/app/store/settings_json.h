#pragma once

#include "core/settings.h"
#include "kit/base/result.h"

#include <string>
#include <string_view>

// The text of settings.json.
namespace stillreel {

/// Unknown keys are ignored and absent ones keep their defaults. Any value of the wrong kind fails the whole read.
Result<Settings> settings_from_json(std::string_view bytes);

Result<std::string> settings_to_json(const Settings& settings);

} // namespace stillreel
