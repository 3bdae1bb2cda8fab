#include "app/app.h"

#include "app/product/product.h"
#include "kit/base/log.h"
#include "kit/i18n/language.h"

namespace stillreel {

void App::sync_windows(const Pass& pass) {
    sync_title(pass);
    if (show_settings_window(pass.ui, settings_window_, settings_))
        apply_settings();
    about_window_.show_about(pass.ui, about_open_);
    sync_proportions(pass);
}

void App::sync_title(const Pass& pass) {
    const DeckView* deck = pass.view.shown_deck();
    const std::string_view title = deck ? std::string_view(deck->name) : PRODUCT_NAME;
    if (title == title_)
        return;
    title_ = title;
    pass.host.send_window_command(gui::window_command::Title{title_});
}

/// Settings that cannot be saved still hold for this run, and the next change tries again.
void App::apply_settings() {
    const Result<> saved = save_settings(settings_file_, settings_);
    if (!saved && !last_save_failed_)
        log_warn("stillreel::settings", "settings.json cannot be saved: {}", saved.error());
    last_save_failed_ = !saved;
    conductor_.commands.send(command::UpdateSettings{settings_});
    select_language(settings_.language);
}

void App::sync_proportions(const Pass& pass) {
    const VideoSize size = pass.view.main ? pass.view.main->video_size : VideoSize();
    std::optional<float> ratio;
    if (settings_.keep_video_proportions && !pass.host.window_info().fullscreen && size.width > 0 && size.height > 0)
        ratio = static_cast<float>(size.width) / static_cast<float>(size.height);
    if (std::exchange(sent_aspect_, ratio) != ratio)
        pass.host.set_kept_aspect(ratio);
}

} // namespace stillreel
