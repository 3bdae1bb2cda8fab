#pragma once

#include "app/update/update_state.h"
#include "kit/base/result.h"

namespace stillreel {

/// Starts the installer if it still has its manifest's digest. It may have waited for days in the temporary folder,
/// where a second copy of the player downloads to the same name and other programs can write.
Result<> install_update(const update_state::Ready& ready, const std::filesystem::path& update_folder);

} // namespace stillreel
