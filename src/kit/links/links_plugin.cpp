/*
 * Connects the interface's link handler to `open_url` and ignores the result.
 */
#include "kit/links/links_plugin.h"

#include "kit/links/links.h"

namespace stillreel {

void install_links_plugin(gui::Context& context) {
    context.set_link_handler([](std::string_view url) { static_cast<void>(open_url(url)); });
}

} // namespace stillreel
