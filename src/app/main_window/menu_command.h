#pragma once

#include <cstdint>

namespace stillreel {

/// What the File menu, the start screen and the Ctrl shortcuts have in common.
enum class MenuCommand : std::uint8_t { Open, CloseVideo, Settings, About, Quit, Exit };

} // namespace stillreel
