#pragma once

#include "kit/gui/context.h"
#include "kit/gui/glyphs.h"

#include <cmath>
#include <deque>
#include <unordered_map>

#include <imgui.h>
#include <imgui_internal.h>

// What the layer keeps beside the library's context. Internal to this folder.
// The library works in pixels, so that what it rounds lands on them; everything outside works in points.
namespace stillreel::gui {

struct SharedState {
    Repainter repainter;
    std::shared_ptr<TextureChanges> textures = std::make_shared<TextureChanges>();
    FontFace default_face;
    std::function<void(std::string_view)> link_handler;
    std::function<void(const Viewport&, const Body&)> viewport_renderer;
};

/// Every window of the library is a bare layer that we paint ourselves.
inline constexpr ImGuiWindowFlags BARE_WINDOW = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                                ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse |
                                                ImGuiWindowFlags_NoSavedSettings;

enum class FocusStep { Forward, Backward };

struct WindowState {
    std::shared_ptr<SharedState> shared;
    ImGuiContext* library = nullptr;
    Glyphs glyphs;
    std::unordered_map<ImGuiID, std::any> memory;
    std::deque<Event> queue;

    // The current pass.
    Context* context = nullptr;
    Input input;
    Pointer pointer;
    Output output;
    std::deque<PaintCallback> callbacks;
    std::vector<std::string> links;
    /// A key clicked a widget. It clicks no other, wherever that moves the focus.
    bool activated = false;

    /// Passes without input that must run before the picture is right.
    int passes_to_settle = 0;
    /// For the library to take in the next pass.
    std::optional<FocusStep> pending_step;
    FocusStep last_step = FocusStep::Forward;
    ImGuiID focused_before_pass = 0;
    ImGuiID dragged = 0;

    void settle(int passes = 1) { passes_to_settle = std::max(passes_to_settle, passes); }

    /// The library keeps a place for the focus even while the keyboard is not in use.
    ImGuiID focused() const { return library->NavCursorVisible ? library->NavId : 0; }

    Rect screen() const { return {0, 0, input.size.x, input.size.y}; }
    ImVec2 to_pixels(Vec2 p) const { return {p.x * input.pixels_per_point, p.y * input.pixels_per_point}; }
    ImRect to_pixels(Rect rect) const {
        const auto snap = [&](float points) { return std::round(points * input.pixels_per_point); };
        return {snap(rect.left), snap(rect.top), snap(rect.right), snap(rect.bottom)};
    }
};

} // namespace stillreel::gui
