#pragma once

#include "app/update/banner_content.h"
#include "kit/gui/ui.h"

namespace stillreel {

struct BannerResponse {
    gui::Rect rect;
    /// That of the button which was clicked in this pass.
    std::optional<BannerAction> action;
};

/// Floats near the window's top right corner. In a low window the notes get less room, so that the buttons stay in it.
BannerResponse show_update_banner(gui::Ui& ui, const BannerContent& content);

} // namespace stillreel
