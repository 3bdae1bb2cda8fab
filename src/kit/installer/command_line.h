#pragma once

#include "kit/base/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace stillreel {

/// A Windows command line from which the started program reads back exactly these arguments.
/// Fails for what no command line can carry.
Result<std::string> build_command_line(std::string_view program, const std::vector<std::string>& arguments);

} // namespace stillreel
