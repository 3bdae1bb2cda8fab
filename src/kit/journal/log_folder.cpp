#include "kit/journal/log_folder.h"

#include "kit/base/text.h"
#include "kit/folders/folders.h"

#include <algorithm>
#include <random>

namespace stillreel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view MARKER = "running";
constexpr std::string_view CRASH_RECORD = "panic.json";

bool is_log_file(const fs::directory_entry& entry) {
    const fs::path extension = entry.path().extension();
    return extension == ".log" || extension == ".jsonl";
}

} // namespace

LogFolder::LogFolder(fs::path path) : path_(std::move(path)) {
    std::error_code ignored;
    fs::create_directories(path_, ignored);
}

void LogFolder::prune_old_logs(std::chrono::seconds max_age) const {
    const fs::file_time_type oldest_kept = fs::file_time_type::clock::now() - max_age;
    for (const fs::directory_entry& entry : list_folder(path_)) {
        std::error_code error;
        if (is_log_file(entry) && entry.last_write_time(error) < oldest_kept && !error)
            std::ignore = remove_file(entry.path());
    }
}

LastLaunch LogFolder::take_last_launch() const {
    const std::string marker = read_file(path_ / MARKER).value_or("");
    const std::string crash_record = read_file(path_ / CRASH_RECORD).value_or("");
    std::ignore = remove_file(path_ / CRASH_RECORD);
    if (parse_unsigned(trim(marker)))
        return {LaunchStatus::Unclean, parse_panic_record(crash_record)};
    return {std::ranges::any_of(list_folder(path_), is_log_file) ? LaunchStatus::CleanExit : LaunchStatus::FirstLaunch};
}

void LogFolder::write_marker(SystemTime start) const {
    std::ignore = write_file(path_ / MARKER, std::to_string(unix_seconds(start)));
}

bool LogFolder::remove_marker() const {
    return remove_file(path_ / MARKER).has_value();
}

void LogFolder::write_crash_record(const PanicRecord& record) const {
    std::ignore = write_file(path_ / CRASH_RECORD, panic_record_json(record));
}

std::optional<OutputFile> LogFolder::open_daily_log(std::string_view stem, std::chrono::local_days date) const {
    return open_to_append(std::format("{}-{:%Y-%m-%d}.log", stem, date));
}

std::optional<OutputFile> LogFolder::open_session_file(SystemTime start) const {
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(start.time_since_epoch());
    const std::uint32_t id = std::random_device()();
    return open_to_append(std::format("session-{:013}-{:08x}.jsonl", milliseconds.count(), id));
}

std::optional<OutputFile> LogFolder::open_to_append(std::string_view name) const {
    auto file = OutputFile::open(path_ / path_from_text(name), OutputFile::Mode::Append);
    if (!file)
        return std::nullopt;
    return std::move(*file);
}

} // namespace stillreel
