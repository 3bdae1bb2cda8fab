#pragma once

#include <filesystem>
#include <utility>

namespace stillreel {

/// Where a download is written until it has been checked.
std::filesystem::path partial_path(std::filesystem::path destination);

/// Removes a download's part file at the end of the scope, unless it is kept.
class PartFile {
public:
    explicit PartFile(std::filesystem::path file_path) : file_path_(std::move(file_path)) {}
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    const std::filesystem::path& file_path() const { return file_path_; }
    void keep() { keep_ = true; }

private:
    std::filesystem::path file_path_;
    bool keep_ = false;
};

} // namespace stillreel
