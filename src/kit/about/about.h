#pragma once

#include "kit/gui/ui.h"

namespace stillreel {

/// What the about window shows. Whatever is empty is left out, apart from the name and the version.
struct AboutInfo {
    /// The bytes live as long as the process.
    std::span<const std::uint8_t> icon_png;
    std::string name;
    std::string version;
    std::string developer;
    std::string email;
    /// Shown at the bottom.
    std::vector<std::string> lines;
    /// A web address.
    std::string link;
};

/// A small window of its own, in the system's light or dark look and as high as its content. Main thread only.
class AboutWindow {
public:
    explicit AboutWindow(AboutInfo info) : info_(std::move(info)) {}

    /// In every pass of the main window. Shows the window while `open` is set, and clears that when the user closes it.
    void show_about(gui::Ui& ui, bool& open);

    /// For a window that is open already, and may be hidden behind another.
    void bring_to_front() { wants_focus_ = true; }

private:
    void load_icon(gui::Context& context);
    void show_content(gui::Ui& ui) const;

    AboutInfo info_;
    bool wants_focus_ = false;
    bool icon_tried_ = false;
    std::optional<gui::Texture> icon_;
};

} // namespace stillreel
