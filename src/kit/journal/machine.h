#pragma once

#include <optional>
#include <string>

namespace stillreel {

/// "Windows 10.0.22631 · x86_64 · the processor · 16 GB · pid 4120 · the tag", less what is unknown.
std::string describe_machine(const std::optional<std::string>& tag);

} // namespace stillreel
