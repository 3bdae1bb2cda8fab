#pragma once

#include <cstdint>
#include <string>

// What the program runs on.
namespace stillreel {

enum class Architecture : std::uint8_t { X86_64, Arm64 };

/// What this program was built for.
#ifdef __aarch64__
inline constexpr Architecture ARCHITECTURE = Architecture::Arm64;
#else
inline constexpr Architecture ARCHITECTURE = Architecture::X86_64;
#endif

/// "Windows 10.0.22631", or "Windows" alone when the system does not tell its version. Windows builds only.
std::string windows_version_text();

} // namespace stillreel
