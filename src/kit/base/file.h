#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Files through the Windows calls. Every file is shared for reading, writing and deletion.
namespace stillreel {

struct FileError {
    std::uint32_t code = 0;

    /// The file, or a folder on its path, does not exist.
    bool not_found() const;
    std::string text() const;
};

template <class T = void>
using FileResult = std::expected<T, FileError>;

class OutputFile {
public:
    enum class Mode {
        Replace,   ///< created, or emptied
        CreateNew, ///< fails when the file exists
        Append,    ///< created when missing; every write goes to the end
    };

    static FileResult<OutputFile> open(const std::filesystem::path& path, Mode mode);

    /// Hands all bytes to the system, with no buffer in between.
    FileResult<> write(std::string_view bytes);
    FileResult<> flush_to_disk();

private:
    struct Closer {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Closer> handle_;
};

FileResult<std::string> read_file(const std::filesystem::path& path);
FileResult<> write_file(const std::filesystem::path& path, std::string_view bytes);
FileResult<> remove_file(const std::filesystem::path& path);
/// Removes a file, or a folder with all that it holds, as far as that can be done. Of a link it removes the link:
/// `std::filesystem::remove_all` takes a junction for a folder, and empties whatever it points to.
void remove_tree(const std::filesystem::path& path);
/// Replaces `to` when it exists.
FileResult<> move_file(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace stillreel
