/*
 * Starts the program and hands it to the event loop. wmain runs app_main under catch_panic, and
 * app_main goes through the start-up in a fixed order: arguments, journal, settings, language,
 * event loop. Each step relies on those before it, and app_main never returns.
 */
#include "app/i18n/i18n.h"
#include "app/launch/file_arguments.h"
#include "app/product/product.h"
#include "app/quit/quit.h"
#include "app/stats/stats.h"
#include "app/win_shell/event_loop.h"
#include "kit/base/panic.h"
#include "kit/base/win32.h"
#include "kit/folders/folders.h"
#include "kit/journal/process_journal.h"

namespace stillreel {
namespace {

constexpr std::string_view LOG_TARGET = "stillreel";

/// Windows slows a process down whose window is not in front, and this one keeps time for a room.
void opt_out_of_power_throttling() {
    // The control mask takes the execution speed setting out of the system's hands, and the zero
    // state mask turns its throttling off. With both masks zero the system would decide again.
    PROCESS_POWER_THROTTLING_STATE state{
        .Version = PROCESS_POWER_THROTTLING_CURRENT_VERSION,
        .ControlMask = PROCESS_POWER_THROTTLING_EXECUTION_SPEED,
        .StateMask = 0,
    };
    SetProcessInformation(GetCurrentProcess(), ProcessPowerThrottling, &state, sizeof state);
}

void report_last_launch(const LastLaunch& last) {
    // A recorded crash says more than an unclean end, so at most one of the two warnings is
    // written.
    if (const auto& crash = last.crash)
        log_warn(LOG_TARGET, "the last launch crashed: {} at {} ({})", crash->message, crash->location, crash->thread);
    else if (last.status == LaunchStatus::Unclean)
        log_warn(LOG_TARGET, "the last launch did not end properly (killed, or a crash the system reports)");
}

void start_journal() {
    JournalOptions options;
    if (stats_requested())
        options.level = LogLevel::Debug;
    report_last_launch(init_journal(APP_IDENTITY, version_text(), options).last_launch());
}

[[noreturn]] void app_main(std::span<const wchar_t* const> arguments) {
    const std::vector<std::filesystem::path> files = file_arguments(arguments);
    opt_out_of_power_throttling();
    // Comes before the settings and catalogs are loaded, so that the errors setup_i18n logs find
    // the journal running.
    start_journal();
    SettingsFile settings_file{resolve_data_dir(APP_IDENTITY)};
    if (stats_requested())
        start_stats();
    const Settings settings = load_settings(settings_file);
    // Needs the loaded settings, and has to precede the event loop, which shows the first texts.
    setup_i18n(settings.language);
    run_event_loop({settings_file, settings, files});
}

} // namespace
} // namespace stillreel

int wmain(int count, wchar_t** arguments) {
    using namespace stillreel;
    // Since app_main does not return, the line after this is reached only by way of a panic.
    catch_panic([&] { app_main({arguments, static_cast<std::size_t>(count)}); });
    // After a panic the journal keeps the run marked as crashed.
    quit_process(EXIT_CODE_AFTER_PANIC);
}
