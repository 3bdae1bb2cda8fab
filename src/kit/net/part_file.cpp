#include "kit/net/part_file.h"

#include "kit/base/file.h"

#include <tuple>

namespace stillreel {

std::filesystem::path partial_path(std::filesystem::path destination) {
    return destination += ".partial";
}

PartFile::~PartFile() {
    if (!keep_)
        std::ignore = remove_file(file_path_);
}

} // namespace stillreel
