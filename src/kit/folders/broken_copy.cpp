#include "kit/folders/broken_copy.h"

#include "kit/base/file.h"
#include "kit/base/text.h"
#include "kit/folders/folders.h"

#include <chrono>
#include <format>

namespace stillreel {
namespace {

namespace fs = std::filesystem;

/// FNV-1a, folded to 32 bits.
std::uint32_t content_hash(std::string_view bytes) {
    constexpr std::uint64_t OFFSET_BASIS = 0xcbf29ce484222325;
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t hash = OFFSET_BASIS;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * PRIME;
    return static_cast<std::uint32_t>(hash ^ hash >> 32);
}

bool write_new_file(const fs::path& path, std::string_view bytes) {
    {
        auto file = OutputFile::open(path, OutputFile::Mode::CreateNew);
        if (!file)
            return false;
        if (file->write(bytes) && file->flush_to_disk())
            return true;
    }
    std::ignore = remove_file(path);
    return false;
}

} // namespace

std::optional<fs::path> keep_broken_copy(const fs::path& path, std::string_view bytes) {
    if (!path.has_filename() || path.filename() == "..")
        return std::nullopt;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string before_time = path_text(path.stem()) + ".broken-";
    const std::string after_time = std::format("-{:08x}{}", content_hash(bytes), path_text(path.extension()));

    for (const fs::directory_entry& entry : list_folder(folder)) {
        const std::string name = path_text(entry.path().filename());
        if (name.starts_with(before_time) && name.ends_with(after_time))
            return entry.path();
    }

    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const fs::path copy = folder / path_from_text(std::format("{}{:%Y%m%d-%H%M%S}{}", before_time, now, after_time));
    return write_new_file(copy, bytes) ? std::optional(copy) : std::nullopt;
}

} // namespace stillreel
