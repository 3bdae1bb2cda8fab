#pragma once

#include <string>
#include <vector>

namespace stillreel {

/// The user's interface languages as Windows names them ("uk-UA"), most preferred first; possibly none.
std::vector<std::string> detect_ui_languages();

} // namespace stillreel
