#include "kit/about/about.h"

#include "kit/about/about_icon.h"
#include "kit/base/text.h"
#include "kit/i18n/translate.h"

#include <cmath>

namespace stillreel {

using namespace gui;

namespace {

constexpr Id ABOUT("ostrel-about");
constexpr float WIDTH = 420, MARGIN = 24, ITEM_SPACING = 10, HEADER_GAP = 6, ICON_SIDE = 64;

struct Colors {
    Color background;
    Color text;
    Color muted;
    Color link;
};

constexpr Colors LIGHT{Color::hex(0xFFFFFF), Color::hex(0x1D1D1F), Color::hex(0x86868B), Color::hex(0x0066CC)};
constexpr Colors DARK{Color::hex(0x1E1E1E), Color::hex(0xEBEBF0), Color::hex(0x98989D), Color::hex(0x419CFF)};

const Colors& colors_of(const Ui& ui) {
    return ui.dark() ? DARK : LIGHT;
}

/// The system's own face, or the default one where that is missing.
Font about_font(float size = 11) {
    return {size, system_font("segoeui.ttf")};
}

/// The height that the window opens with, before its content has been laid out.
float estimated_height(const AboutInfo& info) {
    constexpr float BASE = 182, LINK_HEIGHT = 18, ROW_HEIGHT = 16;
    constexpr std::size_t CHARACTERS_PER_ROW = 52;
    float height = BASE + (info.link.empty() ? 0 : LINK_HEIGHT);
    for (std::string_view rest : info.lines) {
        height += ITEM_SPACING;
        do {
            height += ROW_HEIGHT;
            rest.remove_prefix(first_characters(rest, CHARACTERS_PER_ROW).size());
        } while (!rest.empty());
    }
    return height;
}

/// The next row, with the spacing between items above it.
Rect allocate_item(Ui& ui, float height) {
    if (ui.used_height() > 0)
        ui.add_space(ITEM_SPACING);
    return ui.allocate(std::ceil(height));
}

/// Wrapped to the region's width, and put at the `anchor` of its row. Gives where its last line ends, at that line's
/// top.
Vec2 add_text(Ui& ui, Anchor anchor, const Span& span) {
    const Text text = ui.painter().layout(span, ui.rect().width());
    const Vec2 corner = ui.painter().text(allocate_item(ui, text.size.y).at(anchor), anchor, text).at(LEFT_TOP);
    if (text.glyphs.empty())
        return corner;
    const Text::Glyph &first = text.glyphs.front(), &last = text.glyphs.back();
    return corner + last.origin - first.origin + Vec2{last.advance, 0};
}

/// Goes on at `line_end` where it fits there, and else takes the next row.
void add_link(Ui& ui, std::string_view label, std::string url, std::optional<Vec2> line_end = std::nullopt) {
    constexpr float OUTLINE_GAP = 2;
    const Stroke stroke{1, colors_of(ui).link};
    const Text text = ui.painter().layout({label, about_font(), stroke.color}, ui.rect().width());
    const bool fits = line_end && line_end->x + text.size.x <= ui.rect().right;
    const Rect rect = ui.painter().text(fits ? *line_end : allocate_item(ui, text.size.y).at(LEFT_TOP), LEFT_TOP, text);
    const Response link = ui.interact(ABOUT.with(url), rect);
    if (link.hovered) {
        ui.set_cursor(Cursor::PointingHand);
        ui.painter().line(rect.at(LEFT_BOTTOM), rect.at(RIGHT_BOTTOM), stroke);
    }
    if (link.has_focus)
        ui.painter().outline(rect.grown(OUTLINE_GAP), OUTLINE_GAP, stroke);
    if (link.clicked)
        ui.open_url(std::move(url));
}

void add_developer(Ui& ui, const AboutInfo& info) {
    const std::string label =
        fill_percent(translate("Developed by %@"), info.developer) + (info.email.empty() ? "" : " · ");
    const Vec2 line_end = add_text(ui, LEFT_TOP, {label, about_font(), colors_of(ui).text});
    if (!info.email.empty())
        add_link(ui, info.email, "mailto:" + info.email, line_end);
}

void about_viewport_ui(Ui& ui, const AboutInfo& info, const std::optional<Texture>& icon) {
    constexpr float NAME_SIZE = 15;
    const Colors& colors = colors_of(ui);
    if (icon)
        ui.painter().image(*icon, allocate_item(ui, ICON_SIDE).align(CENTER, {ICON_SIDE, ICON_SIDE}));
    add_text(ui, CENTER_TOP, {info.name, about_font(NAME_SIZE), colors.text});
    add_text(ui, CENTER_TOP, {fill_percent(translate("Version %@"), info.version), about_font(), colors.muted});
    ui.add_space(HEADER_GAP);

    if (!info.developer.empty())
        add_developer(ui, info);
    if (!info.link.empty())
        add_link(ui, trim_end_matches(split_once(info.link, "://").after.value_or(info.link), "/"), info.link);
    for (const std::string& line : info.lines)
        add_text(ui, LEFT_TOP, {line, about_font(), colors.text});
}

/// Asks once for each height. What it remembers goes with the window, so that one opened again is fitted again.
void fit_window(Ui& ui, float wanted) {
    const auto differs = [wanted](float height) { return std::abs(height - wanted) > 0.5f; };
    if (differs(std::exchange(ui.memory<float>(ABOUT.with("height")), wanted)) && differs(ui.rect().height()))
        ui.send_window_command(window_command::InnerSize{{WIDTH, wanted}});
}

} // namespace

void AboutWindow::show_about(Ui& ui, bool& open) {
    if (!open)
        return;
    load_icon(ui.context());
    const Viewport viewport{.id = ABOUT,
                            .title = fill_percent(translate("About %@"), info_.name),
                            .inner_size = {WIDTH, estimated_height(info_)},
                            .resizable = false,
                            .centered = true};
    ui.show_viewport(viewport, [&](Ui& window) {
        if (window.input().close_requested || window.key_pressed(Key::Escape))
            open = false;
        if (std::exchange(wants_focus_, false))
            window.send_window_command(window_command::Focus{});
        show_content(window);
    });
    // It takes another frame for the window to go.
    if (!open)
        ui.request_repaint();
}

void AboutWindow::load_icon(Context& context) {
    // Sharp up to a display scale of 200 %.
    constexpr auto LARGEST_SIDE = static_cast<std::uint32_t>(2 * ICON_SIDE);
    if (std::exchange(icon_tried_, true))
        return;
    if (auto image = decode_about_icon(info_.icon_png, LARGEST_SIDE))
        icon_ = context.load_texture(std::make_shared<const RgbaImage>(std::move(*image)));
}

void AboutWindow::show_content(Ui& ui) const {
    ui.painter().rect(ui.rect(), 0, colors_of(ui).background);
    Ui content = ui.child(ui.rect().grown(-MARGIN));
    about_viewport_ui(content, info_, icon_);
    fit_window(ui, content.used_height() + 2 * MARGIN);
}

} // namespace stillreel
