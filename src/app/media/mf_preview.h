#pragma once

#include "core/picture.h"

#include <filesystem>

namespace stillreel {

/// A small RGBA picture from the middle of a video, or else from its start; null when there is no frame to read.
/// It waits for the decoder, and the calling thread joins COM's multithreaded apartment.
SharedPicture read_thumbnail(const std::filesystem::path& path);

} // namespace stillreel
