/*
 * Writes the bytes to a new file in the target's folder, flushes them to disk and only then moves
 * that file over the target; a step that fails stops those after it.
 */
#include "app/store/atomic_write.h"

#include "kit/base/win32.h"

#include <atomic>
#include <format>
#include <system_error>

namespace stillreel {
namespace {

namespace fs = std::filesystem;

std::atomic<std::uint32_t> TEMP_COUNTER = 0;

Result<> create_parent_folder(const fs::path& target) {
    std::error_code error;
    // A bare file name has no parent, and there is nothing to create for it.
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), error);
    if (error)
        return fail(error.message());
    return {};
}

FileResult<> write_to_disk(const fs::path& path, std::string_view bytes, const WriteSteps& steps) {
    FileResult<OutputFile> file = steps.open(path, OutputFile::Mode::Replace);
    RETURN_IF_ERROR(file);
    RETURN_IF_ERROR(steps.write(*file, bytes));
    return steps.flush(*file);
}

} // namespace

Result<> write_atomic(const fs::path& target, std::string_view bytes, const WriteSteps& steps) {
    RETURN_IF_ERROR(create_parent_folder(target));
    if (!target.has_filename() || target.filename() == "..")
        return fail("no file name");

    fs::path temporary = target;
    // The process id and the counter keep writers apart: process 4120 uses `a.json.4120-0.tmp`
    // first and `a.json.4120-1.tmp` next.
    temporary += std::format(".{}-{}.tmp", GetCurrentProcessId(), TEMP_COUNTER++);
    const FileResult<> replaced =
        write_to_disk(temporary, bytes, steps).and_then([&] { return steps.move(temporary, target); });
    if (replaced)
        return {};
    // The outcome is ignored so that the caller hears of the failure that came first.
    std::ignore = remove_file(temporary);
    return fail(replaced.error().text());
}

} // namespace stillreel
