/*
 * Loads and saves the settings through a SettingsFile, whose needs_copy flag links the two.
 * Loading answers every failure with a usable value and raises the flag when the file's content
 * could be neither used nor copied. Saving looks at the flag and first tries again to copy that
 * content aside, so the write happens only once nothing worth keeping stands in its way.
 */
#include "app/store/settings_file.h"

#include "app/store/atomic_write.h"
#include "app/store/json_file.h"
#include "app/store/settings_json.h"
#include "kit/base/log.h"
#include "kit/base/text.h"

namespace stillreel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOG_TARGET = "stillreel::store";

fs::path settings_path(const SettingsFile& file) {
    return file.data_dir / "settings.json";
}

/// Gives the copy, if one was needed and could be made.
std::optional<fs::path> keep_copy(SettingsFile& file, std::string_view bytes, CopyKeeper keeper) {
    // Blank content is not worth a copy: the keeper is not called and the flag is cleared, so a
    // save may overwrite the file.
    const bool worth_keeping = !is_blank_json_file(bytes);
    const std::optional<fs::path> copy = worth_keeping ? keeper(settings_path(file), bytes) : std::nullopt;
    file.needs_copy = worth_keeping && !copy;
    return copy;
}

Result<> rescue_unloaded_file(SettingsFile& file, CopyKeeper keeper) {
    const FileResult<std::string> bytes = read_file(settings_path(file));
    // A file that has gone missing since the load is no error here. Any other read failure stops
    // the save before the write.
    if (!bytes && !bytes.error().not_found())
        return fail("the existing settings.json cannot be read, so it is left alone: " + bytes.error().text());
    if (const std::optional<fs::path> copy = keep_copy(file, bytes.value_or(""), keeper))
        log_warn(LOG_TARGET, "the settings.json that was not loaded is kept at {}", path_text(*copy));
    if (file.needs_copy)
        return fail("the existing settings.json cannot be copied, so it is left alone");
    return {};
}

} // namespace

Settings load_settings(SettingsFile& file, CopyKeeper keeper) {
    const FileResult<std::string> bytes = read_file(settings_path(file));
    if (!bytes && bytes.error().not_found())
        return default_settings();
    if (!bytes) {
        log_warn(LOG_TARGET, "settings.json cannot be read ({}); defaults are used", bytes.error().text());
        // There are no bytes to copy yet, so the flag leaves the attempt to the next save.
        file.needs_copy = true;
        return {};
    }
    const Result<Settings> settings = settings_from_json(*bytes);
    if (settings)
        return *settings;
    const std::optional<fs::path> copy = keep_copy(file, *bytes, keeper);
    log_warn(LOG_TARGET, "settings.json is not usable ({}); defaults are used, a copy is at {}", settings.error(),
             copy ? std::format("Some({:?})", path_text(*copy)) : "None");
    return {};
}

Result<> save_settings(SettingsFile& file, const Settings& settings, CopyKeeper keeper) {
    // Made first, so that settings which cannot be converted fail before anything on the disk is
    // touched.
    const Result<std::string> text = settings_to_json(settings);
    RETURN_IF_ERROR(text);
    if (file.needs_copy)
        RETURN_IF_ERROR(rescue_unloaded_file(file, keeper));
    return write_atomic(settings_path(file), *text);
}

} // namespace stillreel
