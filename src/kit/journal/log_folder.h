#pragma once

#include "kit/base/file.h"
#include "kit/journal/panic_record.h"
#include "kit/journal/record.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace stillreel {

enum class LaunchStatus : std::uint8_t { FirstLaunch, CleanExit, Unclean, NotTracked };

/// How the previous run ended.
struct LastLaunch {
    LaunchStatus status = LaunchStatus::NotTracked;
    /// Only with `Unclean`, and only after a panic.
    std::optional<PanicRecord> crash;
};

/// The journal's files. No failure is reported: in a folder that cannot be written the journal just keeps nothing.
class LogFolder {
public:
    /// Creates the folder when it is missing.
    explicit LogFolder(std::filesystem::path path);

    /// Deletes the daily logs and session files that were last written more than `max_age` ago.
    void prune_old_logs(std::chrono::seconds max_age) const;

    /// Reads what the previous run left, and removes its crash record.
    LastLaunch take_last_launch() const;

    /// The marker "running" is there from a run's start to its clean exit.
    void write_marker(SystemTime start) const;
    /// False when it is gone already or cannot be removed.
    bool remove_marker() const;

    void write_crash_record(const PanicRecord& record) const;

    std::optional<OutputFile> open_daily_log(std::string_view stem, std::chrono::local_days date) const;
    std::optional<OutputFile> open_session_file(SystemTime start) const;

private:
    std::optional<OutputFile> open_to_append(std::string_view name) const;

    std::filesystem::path path_;
};

} // namespace stillreel
