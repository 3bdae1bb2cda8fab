#pragma once

#include <string>

namespace stillreel {

/// The calling thread's return addresses, one a line, as "stillreel.exe+0x1a2b". The build's PDB resolves them:
///     llvm-symbolizer-19 --relative-address --obj=stillreel.exe 0x1a2b
std::string capture_backtrace();

} // namespace stillreel
