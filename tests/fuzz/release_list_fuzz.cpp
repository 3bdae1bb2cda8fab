// The input is the body of the site's answer.
#include "fuzz.h"

#include "kit/releases/release_list.h"

#include <algorithm>
#include <functional>

namespace stillreel {

void fuzz(std::string_view input) {
    const ReleaseVersion running{1, 2, 3}, offered{3, 0, 0};
    const auto listed = parse_release_list({200, std::string(input)});

    std::vector<ReleaseVersion> shown;
    for (const Release& release : collect_release_notes({.version = "3.0.0"}, running, listed))
        shown.push_back(parse_release_version(release.version).value());
    // The offered 3.0.0 must head the list whatever the body holds. Testing only the last entry
    // against 1.2.3 is enough because the next check proves a falling order.
    require(!shown.empty() && shown.front().numbers() == offered.numbers() && shown.back() > running);
    // No neighbours may be equal or rising, so a version listed twice fails as well.
    require(std::ranges::adjacent_find(shown, std::less_equal()) == shown.end());
}

} // namespace stillreel
