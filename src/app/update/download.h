#pragma once

#include "app/update/update_setup.h"
#include "app/update/update_state.h"

#include <atomic>
#include <cstdint>
#include <expected>
#include <mutex>

namespace stillreel {

/// What one download's thread shares with the main thread.
struct DownloadControl {
    std::atomic<bool> cancel_flag = false;
    /// The installer's bytes received so far.
    std::atomic<std::uint64_t> progress = 0;
};

using DownloadOutcome = std::expected<DownloadedUpdate, UpdateError>;

/// Empties the update folder and fetches the installer into it. Blocks, so it is not for the main thread.
/// The installer gets its name only once its size and digest are right; a failure leaves no file.
///
/// Downloads into one folder share `folder_mutex` and take turns, and one that was cancelled before its turn does
/// nothing. So an abandoned download never touches the files of a later one.
DownloadOutcome download_update(const UpdateSetup& setup, const Manifest& manifest, DownloadControl& control,
                                std::mutex& folder_mutex);

} // namespace stillreel
