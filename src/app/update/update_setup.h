#pragma once

#include "kit/base/time.h"
#include "kit/net/client.h"

#include <filesystem>
#include <memory>
#include <string>

namespace stillreel {

/// Where updates come from and where they go. Each update thread works on a copy.
struct UpdateSetup {
    /// Without a slash at its end.
    std::string base_url;
    /// Emptied by every download and removed at quit, so it is for updates alone.
    std::filesystem::path update_folder;
    std::string running_version;
    std::shared_ptr<const NetClient> client;
    /// How long a download waits for a silent site. A slow but steady one has no limit.
    Seconds stall_timeout{30};
};

/// The product's own site, or the one that STILLREEL_UPDATE_BASE names. Touches neither network nor disk.
UpdateSetup default_update_setup();

} // namespace stillreel
