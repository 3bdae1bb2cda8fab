/*
 * Makes a randomly named folder under the system's temporary directory, and deletes it with its
 * contents when the object goes.
 */
#include "support/temp_folder.h"

#include <random>
#include <string>

namespace stillreel {

TempFolder::TempFolder() {
    std::random_device random;
    // create_directory returns false for a folder that already exists, and then another number is
    // drawn.
    do
        path_ = std::filesystem::temp_directory_path() / ("stillreel-test-" + std::to_string(random()));
    while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace stillreel
