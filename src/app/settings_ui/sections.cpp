/*
 * Draws the settings as cards from top to bottom and writes each choice into `Settings` as soon as
 * its control reports it. The option cards share one helper class, which puts a heading above the
 * box and splits each row into a label on the left and a control on the right. The inserts card is
 * built apart from it, and carries out the deletion that its editor only reports. Each card
 * function tells whether a control was used, and the answers are joined into one for the caller.
 */
#include "app/settings_ui/sections.h"

#include "app/design/fonts.h"
#include "app/design/select.h"
#include "app/design/widgets.h"
#include "app/settings_ui/card.h"
#include "app/settings_ui/inserts_editor.h"
#include "kit/base/text.h"
#include "kit/i18n/language.h"
#include "kit/i18n/translate.h"

#include <array>

namespace stillreel {

using namespace gui;

namespace {

constexpr Vec2 SELECT_SIZE{210, CONTROL_HEIGHT};

/// A card of options, each a label and a control, under its heading.
class OptionsCard {
public:
    // `add_heading` hands `ui` back so that it can run inside the initializer: the heading takes
    // its space before the card allocates the box below it. `row_count` fixes the height of the
    // box here, so it must match the rows added later.
    OptionsCard(Ui& ui, std::string_view heading, std::size_t row_count)
        : ui_(ui), card_(add_heading(ui, heading), row_count) {}

    bool settings_toggle_row(std::string_view name, std::string_view label, bool& flag) {
        return add_toggle(ui_, Id(name), add_row(label, TOGGLE_SIZE), flag).changed;
    }

    /// `entries` name the values of `Choice` in their order.
    template <class Choice>
    bool select_row(std::string_view name, std::string_view label, std::span<const std::string_view> entries,
                    Choice& choice) {
        // `choice` serves as an index here, so its value must be below the number of entries.
        const std::string_view current = entries[static_cast<std::size_t>(choice)];
        const std::optional<std::size_t> picked = add_select(ui_, name, add_row(label, SELECT_SIZE), current, entries);
        if (picked)
            choice = static_cast<Choice>(*picked);
        return picked.has_value();
    }

private:
    static Ui& add_heading(Ui& ui, std::string_view heading) {
        constexpr float SECTION_GAP = 26;
        ui.add_space(SECTION_GAP);
        add_section_label(ui, heading);
        return ui;
    }

    /// Gives the place of the row's control.
    Rect add_row(std::string_view label, Vec2 control_size) {
        const Rect row = card_.next_row();
        ui_.painter().text(row.at(LEFT_CENTER), LEFT_CENTER, label, pick_font(14, 500),
                           palette_for(ui_.dark()).TEXT_COLOR);
        return row.align(RIGHT_CENTER, control_size);
    }

    Ui& ui_;
    Card card_;
};

bool inserts_card(Ui& ui, SettingsWindow& window, std::vector<Insert>& inserts) {
    constexpr float BUTTON_GAP = 12, BUTTON_WIDTH = 160;
    add_section_label(ui, translate("Scheduled Inserts"));
    const InsertsEdit edit = inserts_editor(ui, inserts, window);
    // The row number counts in the list that the editor has just drawn, so the erasing comes
    // before a new insert is added. It also waits until the editor is done with its span, which
    // the erasing would upset.
    if (edit.row_to_delete)
        inserts.erase(inserts.begin() + static_cast<std::ptrdiff_t>(*edit.row_to_delete));

    ui.add_space(BUTTON_GAP);
    const Rect button = ui.allocate(CONTROL_HEIGHT).align(LEFT_TOP, {BUTTON_WIDTH, CONTROL_HEIGHT});
    const bool added = add_button(ui, Id("add-insert"), button, translate("Add Insert"), ButtonStyle::Normal).clicked;
    if (added)
        inserts.push_back(default_insert());
    return edit.changed || edit.row_to_delete || added;
}

bool playback_card(Ui& ui, Settings& settings) {
    // Five rows of the default height 56 give the box 280 inside its border. A row added or
    // removed below must change this number too.
    OptionsCard card(ui, translate("Playback"), 5);
    bool changed = card.select_row("idle", translate("Main video is paused or not open"),
                                   std::array{translate("Show Insert"), translate("Skip Insert")}, settings.idle);
    changed |= card.select_row("fit", translate("Insert of a different size than the window"),
                               std::array{translate("Fit"), translate("Fill")}, settings.insert_fit);
    changed |=
        card.settings_toggle_row("rewind", translate("Go back to the start when a video ends"), settings.rewind_at_end);
    changed |= card.settings_toggle_row("muted", translate("Play inserts without sound"), settings.insert_muted);
    changed |= card.settings_toggle_row("proportions", translate("Window takes the video's proportions, no black bars"),
                                        settings.keep_video_proportions);
    return changed;
}

bool updates_card(Ui& ui, Settings& settings) {
    return OptionsCard(ui, translate("Updates"), 1)
        .settings_toggle_row("updates", translate("Check for a new version at launch"), settings.check_updates);
}

/// A stored language that is not installed shows as "System", and stays stored until the user picks.
bool interface_card(Ui& ui, LanguagePreference& language) {
    std::vector<LanguagePreference> choices{std::nullopt};
    std::vector<std::string_view> labels{translate("System")};
    std::size_t current = 0;
    for (const LanguageTable& table : installed_catalogs().languages) {
        // The size before the append is the index that this table is about to get. With the tables
        // `de` and `fr` and a stored `FR`, `current` becomes 2, as index 0 belongs to "System".
        if (language && equals_ignoring_ascii_case(*language, table.code))
            current = choices.size();
        choices.emplace_back(table.code);
        labels.push_back(table.name);
    }
    // The choice is a plain index here. `select_row` puts the picked one into `current`, which
    // then finds the value in `choices`, so both lists must grow in step.
    if (!OptionsCard(ui, translate("Interface"), 1).select_row("language", translate("Language"), labels, current))
        return false;
    language = choices[current];
    return true;
}

} // namespace

bool settings_sections(Ui& ui, SettingsWindow& window, Settings& settings) {
    bool changed = inserts_card(ui, window, settings.inserts);
    // `|=` still draws this card when an earlier one has changed; `||` would leave it out for that
    // frame.
    changed |= playback_card(ui, settings);
    changed |= updates_card(ui, settings);
    changed |= interface_card(ui, settings.language);
    return changed;
}

} // namespace stillreel
