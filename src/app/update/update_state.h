#pragma once

#include "kit/releases/manifest.h"
#include "kit/releases/release_list.h"
#include "kit/releases/update_error.h"

#include <filesystem>
#include <variant>
#include <vector>

namespace stillreel {

struct UpdateOffer {
    Manifest manifest;
    /// Newest first.
    std::vector<Release> releases;
};

/// An installer whose size and digest were those of its manifest when it came.
struct DownloadedUpdate {
    std::filesystem::path installer;
};

namespace update_state {

struct Idle {};
struct Checking {};
struct Available {
    UpdateOffer offer;
};
struct Downloading {
    UpdateOffer offer;
};
struct Failed {
    UpdateOffer offer;
    UpdateError error;
};
struct Ready {
    UpdateOffer offer;
    DownloadedUpdate update;
};

} // namespace update_state

using UpdateState = std::variant<update_state::Idle, update_state::Checking, update_state::Available,
                                 update_state::Downloading, update_state::Failed, update_state::Ready>;

} // namespace stillreel
