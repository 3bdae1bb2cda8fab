#pragma once

#include "kit/gui/ui.h"

namespace stillreel {

/// A drop-down that shows `current`. Gives the index of the option picked in this pass, be it the current one.
std::optional<std::size_t> add_select(gui::Ui& ui, std::string_view name, gui::Rect rect, std::string_view current,
                                      std::span<const std::string_view> options);

} // namespace stillreel
