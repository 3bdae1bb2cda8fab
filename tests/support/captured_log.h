#pragma once

#include <string>
#include <vector>

namespace stillreel {

/// What is logged from now on, on any thread. The first one becomes the logger of the test program.
class CapturedLog {
public:
    CapturedLog();
    /// Each as "level target: message", with the level in lower case.
    std::vector<std::string> lines() const;

private:
    std::size_t first_;
};

} // namespace stillreel
