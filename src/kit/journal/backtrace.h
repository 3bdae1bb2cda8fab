#pragma once

#include <string>

namespace stillreel {

/// The calling thread's return addresses, one a line, as "stillreel.exe+0x1a2b". The build's PDB resolves them:
///     llvm-symbolizer-19 --relative-address --obj=stillreel.exe 0x1a2b
/// From `fault`, the address of a fault that the caller handles, when the call stack holds it: the frames of the
/// handling above it are left out.
std::string capture_backtrace(const void* fault = nullptr);

/// "stillreel.exe+0x1a2b", or the bare address outside every module.
std::string describe_address(const void* address);

} // namespace stillreel
