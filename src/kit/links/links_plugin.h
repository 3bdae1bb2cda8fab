#pragma once

#include "kit/gui/context.h"

namespace stillreel {

/// Sends the links that any window's interface asks to open through `open_url`. A refused one is dropped.
void install_links_plugin(gui::Context& context);

} // namespace stillreel
