#pragma once

#include "kit/base/file.h"
#include "kit/base/result.h"

#include <functional>

namespace stillreel {

/// The file calls of `write_atomic`, each of which a test can make fail.
struct WriteSteps {
    std::function<FileResult<OutputFile>(const std::filesystem::path&, OutputFile::Mode)> open = OutputFile::open;
    std::function<FileResult<>(OutputFile&, std::string_view)> write = &OutputFile::write;
    std::function<FileResult<>(OutputFile&)> flush = &OutputFile::flush_to_disk;
    std::function<FileResult<>(const std::filesystem::path&, const std::filesystem::path&)> move = move_file;
};

/// Replaces `target` through a temporary file beside it, so that it always holds its old or its new bytes in full.
/// Creates missing folders. A failure leaves no temporary file.
Result<> write_atomic(const std::filesystem::path& target, std::string_view bytes, const WriteSteps& steps = {});

} // namespace stillreel
