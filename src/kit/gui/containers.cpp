// Areas, scroll areas, popups and tooltips. Each is laid out with the height that its body had in the previous pass.
#include "kit/gui/tessellation.h"
#include "kit/gui/ui.h"
#include "kit/gui/window_state.h"

namespace stillreel::gui {
namespace {

/// Room beside the content of a scroll area for the focus outlines of its widgets.
constexpr float OUTLINE_ROOM = 4;

Rect kept_inside(Rect rect, Rect bounds) {
    const auto shift = [](float low, float high, float lowest, float highest) {
        return std::max(std::min(0.0f, highest - high), lowest - low);
    };
    return rect.moved({shift(rect.left, rect.right, bounds.left, bounds.right),
                       shift(rect.top, rect.bottom, bounds.top, bounds.bottom)});
}

/// On the asked side of the owner, or on the opposite one when only that has the room.
Rect place_popup(Rect owner, Popup::Side side, Vec2 size, Rect screen) {
    const bool below = side == Popup::Side::Below;
    const Rect wanted = Rect::anchored(owner.at(below ? LEFT_BOTTOM : RIGHT_TOP), LEFT_TOP, size);
    const Rect opposite = Rect::anchored(owner.at(LEFT_TOP), below ? LEFT_BOTTOM : RIGHT_TOP, size);
    const bool flips = below ? wanted.bottom > screen.bottom && opposite.top >= screen.top
                             : wanted.right > screen.right && opposite.left >= screen.left;
    return kept_inside(flips ? opposite : wanted, screen);
}

/// Tab moves through a child as if it were part of its parent.
void begin_child(Id id, const ImRect& box, ImGuiWindowFlags flags) {
    ImGui::SetNextWindowPos(box.Min);
    ImGui::BeginChild(id.value(), ImMax(box.GetSize(), ImVec2(1, 1)), ImGuiChildFlags_NavFlattened, flags);
}

void style_scroll_bar(float width, bool dark) {
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScrollbarSize = style.ScrollbarRounding = width;
    style.GrabMinSize = 3 * width;
    const auto grab = [&](std::uint8_t alpha) {
        return ImGui::ColorConvertU32ToFloat4(to_library_color(dark ? Color::white(alpha) : Color::black(alpha)));
    };
    style.Colors[ImGuiCol_ScrollbarGrab] = grab(60);
    style.Colors[ImGuiCol_ScrollbarGrabHovered] = grab(95);
    style.Colors[ImGuiCol_ScrollbarGrabActive] = grab(130);
}

void paint_box(const Painter& painter, Rect rect, const Frame& frame) {
    painter.shadow(rect, frame.radius, frame.shadow);
    painter.rect(rect, frame.radius, frame.fill, frame.border);
}

} // namespace

void Ui::run_measured(float& height, Rect rect, Rect clip, const Body& body) {
    Ui ui(*window_, rect, clip, dark_);
    body(ui);
    const bool resized = std::abs(std::exchange(height, ui.used_height()) - ui.used_height()) > 0.01f;
    if (resized || ImGui::IsWindowAppearing())
        window_->settle();
}

void Ui::paint_frame(Rect rect, const Frame& frame) {
    paint_box(Painter(*window_, *ImGui::GetWindowDrawList(), screen_rect()), rect, frame);
}

Rect Ui::area(const Area& area, const Body& body) {
    float& height = memory<float>(area.id.with("height"));
    const float inset = area.frame.inset();
    const Rect wanted = Rect::anchored(area.point, area.anchor, {area.content_width + 2 * inset, height + 2 * inset});
    const Rect rect = area.bounds ? kept_inside(wanted, *area.bounds) : wanted;
    begin_child(area.id, window_->to_pixels(rect), BARE_WINDOW);
    paint_frame(rect, area.frame);
    run_measured(height, rect.grown(-inset), screen_rect(), body);
    ImGui::EndChild();
    return rect;
}

void Ui::scroll_area(Id id, float max_height, float gutter, const Body& body) {
    const float scale = input().pixels_per_point;
    float& height = memory<float>(id.with("height"));
    const bool scrolls = height > max_height;
    const Rect row = allocate(std::min(height, max_height));
    const Rect visible{row.left - OUTLINE_ROOM, row.top, row.right + gutter, row.bottom};
    const ImRect box = window_->to_pixels(visible);

    constexpr float WIDEST_BAR = 12;
    style_scroll_bar(std::round(std::min(gutter, WIDEST_BAR) * scale), dark_);
    ImGui::SetNextWindowContentSize({0, scrolls ? std::ceil(height * scale) : box.GetHeight()});
    begin_child(id, box, ImGuiWindowFlags_NoBackground | (scrolls ? ImGuiWindowFlags_AlwaysVerticalScrollbar : 0));
    run_measured(height, row.moved({0, -ImGui::GetScrollY() / scale}), painter_.clip().intersection(visible), body);
    ImGui::EndChild();
}

void Ui::open_popup(Id id) {
    ImGui::OpenPopupEx(id.value(), ImGuiPopupFlags_NoReopen);
    memory<Vec2>(id.with("opened at")) = pointer().position.value_or(Vec2());
    window_->settle();
}

bool Ui::is_popup_open(Id id) const {
    return ImGui::IsPopupOpen(id.value(), ImGuiPopupFlags_AnyPopupLevel);
}

void Ui::close_own_popup() {
    const int level = window_->library->BeginPopupStack.Size;
    if (window_->library->OpenPopupStack.Size > level) {
        ImGui::ClosePopupToLevel(level, true);
        window_->settle();
    }
}

void Ui::close_all_popups() {
    if (context().any_popup_open()) {
        ImGui::ClosePopupToLevel(0, true);
        window_->settle();
    }
}

bool Ui::popup(const Popup& popup, const Body& body) {
    if (!ImGui::IsPopupOpen(popup.id.value(), ImGuiPopupFlags_None))
        return false;
    float& height = memory<float>(popup.id.with("height"));
    const Rect screen = screen_rect();
    const float inset = popup.frame.inset();
    const Vec2 size{std::min(popup.content_width + 2 * inset, screen.width()), height + 2 * inset};
    const Rect owner = popup.owner.value_or(Rect::anchored(memory<Vec2>(popup.id.with("opened at")), LEFT_TOP, {}));
    const Rect rect = place_popup(owner, popup.side, size, screen);

    const ImRect box = window_->to_pixels(rect);
    ImGui::SetNextWindowPos(box.Min);
    ImGui::SetNextWindowSize(box.GetSize());
    if (!ImGui::BeginPopupEx(popup.id.value(), BARE_WINDOW))
        return false;
    paint_frame(rect, popup.frame);
    if (pointer().moved && window_->focused())
        drop_focus();
    if (ImGui::IsWindowAppearing())
        ImGui::SetNextWindowScroll({0, 0});
    run_measured(height, rect.grown(-inset), screen, [&](Ui& ui) {
        ui.scroll_area(popup.id.with("rows"), screen.height() - 2 * inset, popup.frame.margin, body);
    });
    ImGui::EndPopup();
    return true;
}

void Ui::tooltip(const Response& widget, const Span& text, const Frame& frame) {
    constexpr Seconds DELAY(0.5);
    constexpr float WIDEST = 520;
    /// What the pointer itself covers.
    constexpr Vec2 POINTER_SIZE{12, 20};

    if (!widget.hovered || pointer().any_down || !pointer().position)
        return;
    if (const Seconds rested(window_->library->HoveredIdTimer); rested < DELAY)
        return request_repaint(DELAY - rested);

    const Painter painter(*window_, *ImGui::GetForegroundDrawList(), screen_rect());
    const float inset = frame.inset();
    const Text lines = painter.layout(text, std::min(WIDEST, screen_rect().width() - 2 * inset));
    const Rect rect = place_popup(Rect::anchored(*pointer().position, LEFT_TOP, POINTER_SIZE), Popup::Side::Below,
                                  lines.size + Vec2{2 * inset, 2 * inset}, screen_rect());
    paint_box(painter, rect, frame);
    painter.text(rect.center(), CENTER, lines);
}

} // namespace stillreel::gui
