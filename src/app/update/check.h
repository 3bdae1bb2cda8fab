#pragma once

#include "app/update/update_setup.h"
#include "app/update/update_state.h"

#include <expected>
#include <optional>

namespace stillreel {

/// A newer version, none when the running one is up to date, or why the site could not tell.
using CheckOutcome = std::expected<std::optional<UpdateOffer>, UpdateError>;

/// Asks the site. Blocks, so it is not for the main thread.
CheckOutcome check_for_update(const UpdateSetup& setup);

} // namespace stillreel
