#pragma once

#include <string>
#include <vector>

namespace stillreel {

/// The lines that describe a release, by language.
struct Notes {
    std::vector<std::string> en;
    std::vector<std::string> uk;

    bool operator==(const Notes&) const = default;
};

} // namespace stillreel
