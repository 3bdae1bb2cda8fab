#pragma once

#include <cstdint>
#include <string>

namespace stillreel {

/// A crash record's message for an exception code: "EXCEPTION_ACCESS_VIOLATION (0xC0000005)", or
/// "exception 0xE0000001" for one that the system does not name.
std::string fault_message(std::uint32_t code);

} // namespace stillreel
