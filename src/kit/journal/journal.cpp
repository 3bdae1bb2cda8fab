#include "kit/journal/journal.h"

#include "kit/base/environment.h"
#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "kit/journal/machine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace stillreel {
namespace {

LogLevel level_from_environment(const AppIdentity& identity) {
    const auto word = environment_text(std::format("{}_LOG", identity.env_prefix));
    return word.and_then(parse_log_level).value_or(LogLevel::Info);
}

std::string to_lower(std::string_view text) {
    std::wstring wide = to_utf16(text);
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return to_utf8(wide);
}

void echo(LogLevel level, std::string_view target, std::string_view message) {
    std::string name(log_level_name(level));
    std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    std::fputs(std::format("{} {}: {}\n", name, target, message).c_str(), stderr);
}

} // namespace

std::chrono::local_seconds local_time_now() {
    using namespace std::chrono;
    SYSTEMTIME now;
    GetLocalTime(&now);
    return local_days(year(now.wYear) / now.wMonth / now.wDay) + hours(now.wHour) + minutes(now.wMinute) +
           seconds(now.wSecond);
}

void Journal::FileLock::lock() {
    mutex.lock();
    holder = std::this_thread::get_id();
}

bool Journal::FileLock::try_lock() {
    if (holder == std::this_thread::get_id() || !mutex.try_lock())
        return false;
    holder = std::this_thread::get_id();
    return true;
}

void Journal::FileLock::unlock() {
    holder = std::thread::id();
    mutex.unlock();
}

Journal::Journal(std::filesystem::path log_dir, const AppIdentity& identity, std::string_view version,
                 JournalOptions options)
    : options_(std::move(options)), level_(options_.level ? *options_.level : level_from_environment(identity)),
      folder_(std::move(log_dir)), stem_(to_lower(identity.name)) {
    folder_.prune_old_logs(options_.max_log_age);
    if (options_.running_marker)
        start_tracking(version);
    write({.kind = "start", .name = version, .value = describe_machine(options_.tag), .to_session = true});
}

void Journal::start_tracking(std::string_view version) {
    const SystemTime start = std::chrono::system_clock::now();
    last_launch_ = folder_.take_last_launch();
    folder_.write_marker(start);
    if (options_.session_file)
        session_file_ = folder_.open_session_file(start);
    if (session_file_)
        std::ignore = session_file_->write(session_first_line(start, version));
}

void Journal::log(LogLevel level, std::string_view target, std::string_view message) {
    if (level > level_)
        return;
    write(log_record(level, message));
    if (options_.echo_to_stderr)
        echo(level, target, message);
}

void Journal::write_panic_record(const PanicRecord& record) {
    outcome_recorded_ = true;
    const std::string label = options_.tag ? std::format("[{}] ", *options_.tag) : "";
    write_unless_busy({.kind = "panic",
                       .name = std::format("{}panicked at {}: {}", label, record.location, record.message),
                       .value = std::format("thread '{}'\n{}", record.thread, record.backtrace),
                       .to_session = true});
    if (options_.running_marker && !writing_crash_record_.test_and_set()) {
        folder_.write_crash_record(record);
        writing_crash_record_.clear();
    }
}

void Journal::record_clean_exit() {
    if (!options_.running_marker || outcome_recorded_ || !folder_.remove_marker())
        return;
    outcome_recorded_ = true;
    write_unless_busy({.kind = "exit", .to_session = true});
}

void Journal::write(const JournalRecord& record) {
    const std::lock_guard lock(lock_);
    write_locked(record);
}

void Journal::write_unless_busy(const JournalRecord& record) {
    if (const std::unique_lock lock(lock_, std::try_to_lock); lock)
        write_locked(record);
}

void Journal::write_locked(const JournalRecord& record) {
    const std::chrono::local_seconds time = options_.local_clock();
    const Seconds elapsed = monotonic_now() - started_;
    if (const auto date = std::chrono::floor<std::chrono::days>(time); date != daily_date_) {
        daily_date_ = date;
        daily_log_ = folder_.open_daily_log(stem_, date);
    }
    if (daily_log_)
        std::ignore = daily_log_->write(daily_line(record, time, elapsed));
    if (record.to_session && session_file_ && session_events_ < options_.max_session_events) {
        ++session_events_;
        std::ignore = session_file_->write(session_event_line(record, elapsed));
    }
}

} // namespace stillreel
