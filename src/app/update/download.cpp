/*
 * Downloads the installer named by a manifest and gives its path only after its size and SHA-256
 * have matched. Under a mutex the update folder is emptied, the request is sent, and the body is
 * streamed into a part file and hashed on the way; after the checks the part file is moved to its
 * final name. Failures travel as NetError and become an UpdateError only at the end.
 * DownloadControl is shared with the caller: its cancel flag is read here and its progress is
 * written.
 */
#include "app/update/download.h"

#include "app/update/sha256.h"
#include "kit/base/file.h"
#include "kit/base/http_status.h"
#include "kit/base/text.h"
#include "kit/net/part_file.h"

#include <format>

namespace stillreel {
namespace {

using enum NetError::Kind;

constexpr std::uint64_t LONGEST_ERROR_PAGE = 4096;

// The kind chosen at the point of failure decides what the user is told. A kind without a case of
// its own counts as the site being unavailable.
UpdateError update_error_for(const NetError& error) {
    switch (error.kind) {
    case Status: return error.number == HTTP_NOT_FOUND ? UpdateError::FileMissing : UpdateError::BadAnswer;
    case Io:
    case Cancelled: return UpdateError::DownloadInterrupted;
    case File: return UpdateError::WriteFailed;
    case Mismatch: return UpdateError::FileMismatch;
    default: return UpdateError::SiteUnavailable;
    }
}

// Gives file errors the kind File, so that they end as WriteFailed and not as a network problem.
template <class T>
NetResult<T> as_net_result(FileResult<T> result) {
    return std::move(result).transform_error([](const FileError& error) { return NetError{File, error.text()}; });
}

NetResult<> ensure_update_folder(const UpdateSetup& setup) {
    std::error_code error;
    std::filesystem::create_directories(setup.update_folder, error);
    if (error)
        return net_failure(File, error.message());
    return {};
}

NetResult<StreamedResponse> request_installer(const UpdateSetup& setup, const Manifest& manifest,
                                              const DownloadControl& control) {
    // The timeout covers the wait for the response head and each single read, not the whole
    // transfer, so a slow but steady download is not cut off.
    NetResult<StreamedResponse> response =
        send_request(*setup.client, {.target_url = std::format("{}/downloads/{}", setup.base_url, manifest.file)},
                     {.per_read = setup.stall_timeout, .response_head = setup.stall_timeout}, &control.cancel_flag);
    if (!response || is_http_success(response->status))
        return response;
    // The page only supplies text for the error. If it cannot be read, the text is empty and the
    // status is still reported.
    const std::string page = read_body_limited(*response->body, LONGEST_ERROR_PAGE).value_or("");
    return net_failure(Status, to_valid_utf8(page), response->status);
}

/// The announced length of a compressed body says nothing about the decoded one.
std::optional<std::uint64_t> expected_length(const Headers& headers) {
    // A missing header counts as "identity". A length that is absent or not a number gives none,
    // and the caller then skips its comparison.
    if (!equals_ignoring_ascii_case(find_header(headers, "content-encoding").value_or("identity"), "identity"))
        return std::nullopt;
    return find_header(headers, "content-length").transform(trim).and_then(parse_unsigned);
}

std::unexpected<NetError> wrong_size(std::uint64_t received, const Manifest& manifest) {
    return net_failure(Mismatch, std::format("{} bytes, expected {}", received, manifest.size));
}

/// Gives the number of bytes. Never writes more than the manifest's size, however much the site sends.
NetResult<std::uint64_t> copy_body(BodyStream& body, OutputFile& file, Sha256& hash, const Manifest& manifest,
                                   DownloadControl& control) {
    std::vector<char> buffer(BODY_CHUNK_SIZE);
    std::uint64_t received = 0;
    // Looked at before each read, so a cancel during the copy takes effect between chunks.
    while (!control.cancel_flag) {
        const NetResult<std::size_t> count = body.read(buffer);
        RETURN_IF_ERROR(count);
        if (*count == 0)
            return received;
        received += *count;
        // Tested before the write: with a size of 1000, 900 bytes received and a chunk of 200, the
        // sum 1100 fails and the file stays at 900 bytes.
        if (received > manifest.size)
            return wrong_size(received, manifest);
        const std::string_view bytes(buffer.data(), *count);
        RETURN_IF_ERROR(as_net_result(file.write(bytes)));
        hash.add(bytes);
        control.progress = received;
    }
    return net_failure(Cancelled);
}

/// Closes the file.
NetResult<> receive_and_verify(StreamedResponse& response, OutputFile file, const Manifest& manifest,
                               DownloadControl& control) {
    Sha256 hash;
    const NetResult<std::uint64_t> received = copy_body(*response.body, file, hash, manifest, control);
    RETURN_IF_ERROR(received);
    // Comes before the comparison with the manifest, so that a broken connection is not taken for
    // a wrong file. If 1000 bytes were announced and 600 arrived, this gives Io and the user reads
    // that the download was interrupted; the size check below would call it a mismatch.
    if (const auto expected = expected_length(response.headers); expected && *received != *expected)
        return net_failure(Io, std::format("{} of {} bytes", *received, *expected));
    RETURN_IF_ERROR(as_net_result(file.flush_to_disk()));
    if (*received != manifest.size)
        return wrong_size(*received, manifest);
    if (hash.finish() != manifest.sha256)
        return net_failure(Mismatch, "the SHA-256 differs");
    return {};
}

NetResult<DownloadedUpdate> fetch_installer(const UpdateSetup& setup, const Manifest& manifest,
                                            DownloadControl& control) {
    // The wait for the mutex may have been long. A download cancelled meanwhile must not clear the
    // folder.
    if (control.cancel_flag)
        return net_failure(Cancelled);
    // Also removes an installer that an earlier download finished, so an offer to install that one
    // is void from here on.
    remove_tree(setup.update_folder);
    RETURN_IF_ERROR(ensure_update_folder(setup));
    NetResult<StreamedResponse> response = request_installer(setup, manifest, control);
    RETURN_IF_ERROR(response);

    // A second copy of the program uses the same folder. It may have removed it meanwhile, and a part file that
    // exists by now is its own.
    RETURN_IF_ERROR(ensure_update_folder(setup));
    const std::filesystem::path target = setup.update_folder / path_from_text(manifest.file);
    NetResult<OutputFile> file = as_net_result(OutputFile::open(partial_path(target), OutputFile::Mode::CreateNew));
    RETURN_IF_ERROR(file);
    // Made only after the open has succeeded, so that a part file belonging to another copy of the
    // program is never put in its charge.
    PartFile part(partial_path(target));

    // The file is handed over and closed before the move below, since Windows can refuse to rename
    // a file that is open.
    RETURN_IF_ERROR(receive_and_verify(*response, std::move(*file), manifest, control));
    RETURN_IF_ERROR(as_net_result(move_file(part.file_path(), target)));
    part.keep();
    return DownloadedUpdate{target};
}

} // namespace

DownloadOutcome download_update(const UpdateSetup& setup, const Manifest& manifest, DownloadControl& control,
                                std::mutex& folder_mutex) {
    // Held for the whole download, so a second call with the same mutex waits for the first to end
    // instead of clearing its folder.
    const std::lock_guard turn(folder_mutex);
    return fetch_installer(setup, manifest, control).transform_error(update_error_for);
}

} // namespace stillreel
