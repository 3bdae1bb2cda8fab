#include "app/app.h"

#include "app/conductor/builtin_clip.h"
#include "app/design/file_dialog.h"
#include "app/design/fonts.h"
#include "app/media/mf_preview.h"
#include "app/product/product.h"
#include "kit/links/links_plugin.h"

namespace stillreel {
namespace {

AboutInfo about_info() {
    return {.icon_png = icon_png(),
            .name = std::string(PRODUCT_NAME),
            .version = version_text(),
            .developer = std::string(DEVELOPER_NAME),
            .email = std::string(DEVELOPER_EMAIL)};
}

} // namespace

App::App(gui::Context& context, LaunchArgs args, ShellHandles handles)
    : picture_hooks_(handles.picture_hooks), settings_file_(std::move(args.settings_file)),
      settings_(std::move(args.settings)),
      settings_window_{read_thumbnail, pick_video_file, [] { return find_builtin_clip(); }},
      about_window_(about_info()), title_(PRODUCT_NAME) {
    install_fonts(context);
    install_links_plugin(context);

    const auto repaint_app = [repainter = context.repainter()] { repainter.request(); };
    conductor_ = start_conductor(system_conductor_setup(std::move(handles.deck_factory), repaint_app));
    conductor_.commands.send(command::UpdateSettings{settings_});
    if (!args.files.empty())
        conductor_.commands.send(command::Open{args.files.front()});

    recent_ = load_recent(settings_file_.data_dir);
    if (!args.files.empty())
        remember_recent(args.files.front());
}

} // namespace stillreel
