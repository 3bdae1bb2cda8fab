#include "kit/journal/machine.h"

#include "kit/base/environment.h"
#include "kit/base/system.h"
#include "kit/base/text.h"
#include "kit/base/win32.h"

#include <format>

namespace stillreel {
namespace {

std::uint64_t memory_gibibytes() {
    constexpr std::uint64_t GIBIBYTE = 1 << 30;
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    return GlobalMemoryStatusEx(&status) ? (status.ullTotalPhys + GIBIBYTE / 2) / GIBIBYTE : 0;
}

} // namespace

std::string describe_machine(const std::optional<std::string>& tag) {
    std::vector<std::string> parts = {windows_version_text(), ARCHITECTURE == Architecture::Arm64 ? "arm64" : "x86_64"};
    if (const auto processor = environment_text("PROCESSOR_IDENTIFIER"); processor && !processor->empty())
        parts.push_back(*processor);
    if (const std::uint64_t memory = memory_gibibytes(); memory != 0)
        parts.push_back(std::format("{} GB", memory));
    parts.push_back(std::format("pid {}", GetCurrentProcessId()));
    if (tag)
        parts.push_back(*tag);
    return join(parts, " · ");
}

} // namespace stillreel
