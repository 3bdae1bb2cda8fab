/*
 * Opens the installer, hashes it through that handle and runs it only when the digest equals the
 * manifest's. The handle lives in install_update until run_installer has returned, so the file
 * cannot be swapped between the hashing and the start.
 */
#include "app/update/install.h"

#include "app/update/sha256.h"
#include "kit/base/win32.h"
#include "kit/installer/installer.h"

#include <vector>

namespace stillreel {
namespace {

constexpr DWORD READ_SIZE = 256 * 1024;

/// While the handle lives, nobody can write, rename or delete the file. It can still be run.
Result<UniqueHandle> hold_unchanged(const std::filesystem::path& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fail(last_error("CreateFileW"));
    return UniqueHandle(file);
}

Result<> check_digest(HANDLE file, std::string_view sha256) {
    Sha256 hash;
    std::vector<char> buffer(READ_SIZE);
    DWORD count = 0;
    // A read of 0 bytes marks the end of the file. It adds an empty piece, which leaves the digest
    // as it is.
    do {
        if (!ReadFile(file, buffer.data(), READ_SIZE, &count, nullptr))
            return fail(last_error("ReadFile"));
        hash.add({buffer.data(), count});
    } while (count > 0);
    // After a failed hash, finish returns an empty optional. That equals no string, so the
    // installer is refused then too.
    if (hash.finish() != sha256)
        return fail("the installer has changed since it was downloaded");
    return {};
}

} // namespace

Result<> install_update(const update_state::Ready& ready, const std::filesystem::path& update_folder) {
    const Result<UniqueHandle> file = hold_unchanged(ready.update.installer);
    RETURN_IF_ERROR(file);
    RETURN_IF_ERROR(check_digest(file->get(), ready.offer.manifest.sha256));
    return run_installer(ready.update.installer, update_folder);
}

} // namespace stillreel
