#pragma once

#include "kit/base/app_identity.h"
#include "kit/base/log.h"
#include "kit/journal/log_folder.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace stillreel {

std::chrono::local_seconds local_time_now();

struct JournalOptions {
    /// None: the environment variable PREFIX_LOG decides, and failing that it is Info.
    std::optional<LogLevel> level;
    /// A label of this process, in its start and panic events.
    std::optional<std::string> tag;
    std::chrono::seconds max_log_age = std::chrono::days(7);
    std::uint64_t max_session_events = 50'000;
    bool echo_to_stderr = false;
    /// Keep the marker and the crash record, and check the last launch.
    bool running_marker = true;
    /// Counts only together with `running_marker`.
    bool session_file = true;
    /// Also record a clean exit when the process ends without `mark_clean_exit`.
    bool exit_hook = true;
    std::function<std::chrono::local_seconds()> local_clock = local_time_now;
};

/// One run's daily text log, session file of events, crash record and marker. Any thread may call.
class Journal : public Logger {
public:
    /// Prunes the folder, checks the last launch, leaves the marker and writes the "start" event.
    Journal(std::filesystem::path log_dir, const AppIdentity& identity, std::string_view version,
            JournalOptions options);

    LogLevel level() const { return level_; }
    const LastLaunch& last_launch() const { return last_launch_; }

    void log(LogLevel level, std::string_view target, std::string_view message) override;

    // These two never wait, since the thread that is writing may be this one or a dead one. They leave their event
    // out instead; the next start goes by the marker and the crash record.

    /// From here on the run cannot end cleanly.
    void write_panic_record(const PanicRecord& record);
    void record_clean_exit();

private:
    /// A mutex that the thread that holds it may try.
    struct FileLock {
        void lock();
        bool try_lock();
        void unlock();

        std::mutex mutex;
        std::atomic<std::thread::id> holder;
    };

    void start_tracking(std::string_view version);
    void write(const JournalRecord& record);
    void write_unless_busy(const JournalRecord& record);
    void write_locked(const JournalRecord& record);

    const JournalOptions options_;
    const LogLevel level_;
    const LogFolder folder_;
    const std::string stem_;
    const Instant started_ = monotonic_now();
    LastLaunch last_launch_;
    /// By a panic or by the clean exit. Any marker found after the latter is another process's.
    std::atomic<bool> outcome_recorded_ = false;
    std::atomic_flag writing_crash_record_;

    /// Guards all below.
    FileLock lock_;
    std::optional<std::chrono::local_days> daily_date_;
    std::optional<OutputFile> daily_log_;
    std::optional<OutputFile> session_file_;
    std::uint64_t session_events_ = 0;
};

} // namespace stillreel
