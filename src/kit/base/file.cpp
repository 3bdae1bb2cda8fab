/*
 * Wraps the Windows file calls so that a failure comes back as a FileError with the system's code.
 * outcome must directly follow the call it judges, since last_file_error reads the thread's last
 * error, which a later call may change. Reading and writing go in chunks through handles from
 * open_shared, which are closed by their owners.
 */
#include "kit/base/file.h"

#include "kit/base/win32.h"

#include <algorithm>
#include <format>

namespace stillreel {
namespace {

constexpr std::size_t CHUNK_SIZE = 64 * 1024;

std::unexpected<FileError> last_file_error() {
    return std::unexpected(FileError{GetLastError()});
}

FileResult<> outcome(BOOL succeeded) {
    if (!succeeded)
        return last_file_error();
    return {};
}

FileResult<UniqueHandle> open_shared(const std::filesystem::path& path, DWORD access, DWORD disposition) {
    const HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return last_file_error();
    return UniqueHandle(handle);
}

} // namespace

bool FileError::not_found() const {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

std::string FileError::text() const {
    return std::format("{} (os error {})", system_message(code), code);
}

void OutputFile::Closer::operator()(void* handle) const {
    CloseHandle(handle);
}

FileResult<OutputFile> OutputFile::open(const std::filesystem::path& path, Mode mode) {
    // With the right to append but not to write data, the system puts each write at the end,
    // wherever the file pointer stands.
    auto handle = mode == Mode::Append
                      ? open_shared(path, FILE_GENERIC_WRITE & ~FILE_WRITE_DATA, OPEN_ALWAYS)
                      : open_shared(path, GENERIC_WRITE, mode == Mode::Replace ? CREATE_ALWAYS : CREATE_NEW);
    RETURN_IF_ERROR(handle);
    OutputFile file;
    // Ownership moves over, so that the handle is closed just once.
    file.handle_.reset(handle->release());
    return file;
}

FileResult<> OutputFile::write(std::string_view bytes) {
    // A write may take fewer bytes than offered, so just those written are removed. When each
    // write is complete, 150000 bytes go as 65536, 65536 and 18928.
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), CHUNK_SIZE));
        RETURN_IF_ERROR(outcome(WriteFile(handle_.get(), bytes.data(), size, &written, nullptr)));
        // Without this, a write that succeeds with no bytes would be repeated forever.
        if (written == 0)
            return std::unexpected(FileError{ERROR_WRITE_FAULT});
        bytes.remove_prefix(written);
    }
    return {};
}

FileResult<> OutputFile::flush_to_disk() {
    return outcome(FlushFileBuffers(handle_.get()));
}

FileResult<std::string> read_file(const std::filesystem::path& path) {
    const auto handle = open_shared(path, GENERIC_READ, OPEN_EXISTING);
    RETURN_IF_ERROR(handle);
    std::string bytes;
    for (;;) {
        char chunk[CHUNK_SIZE];
        DWORD read = 0;
        RETURN_IF_ERROR(outcome(ReadFile(handle->get(), chunk, sizeof chunk, &read, nullptr)));
        // A successful read of no bytes marks the end of the file.
        if (read == 0)
            return bytes;
        bytes.append(chunk, read);
    }
}

FileResult<> write_file(const std::filesystem::path& path, std::string_view bytes) {
    auto file = OutputFile::open(path, OutputFile::Mode::Replace);
    RETURN_IF_ERROR(file);
    return file->write(bytes);
}

FileResult<> remove_file(const std::filesystem::path& path) {
    return outcome(DeleteFileW(path.c_str()));
}

void remove_tree(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(path.c_str());
        return;
    }
    // A junction or a link to a folder is a reparse point; its content belongs elsewhere and is
    // not entered.
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        // Passing an error code keeps the iterator from throwing; an error ends the loop.
        std::error_code error;
        for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
             entry.increment(error))
            remove_tree(entry->path());
    }
    // This removes just an empty folder or the link itself, so a folder stays when something in it
    // could not be deleted.
    RemoveDirectoryW(path.c_str());
}

FileResult<> move_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_COPY_ALLOWED, a file is not moved to another volume.
    return outcome(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING));
}

} // namespace stillreel
