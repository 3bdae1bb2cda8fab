/*
 * Computes SHA-256 with the hash functions of Windows. A failure at any step leaves hash_ null;
 * add then does nothing and finish returns none, so a caller needs to check only the end result.
 */
#include "app/update/sha256.h"

#include "kit/base/win32.h"

#include <array>
#include <format>

#include <bcrypt.h>

namespace stillreel {
namespace {

using Digest = std::array<UCHAR, 32>;

/// Opened once and kept, because it must outlive every hash. Null when it cannot be opened.
BCRYPT_ALG_HANDLE algorithm() {
    static const BCRYPT_ALG_HANDLE shared = [] {
        BCRYPT_ALG_HANDLE opened = nullptr;
        return BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&opened, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ? opened
                                                                                                         : nullptr;
    }();
    // A failed opening is kept as well, so each later hash in this process fails too.
    return shared;
}

std::string sha256_hex(const Digest& digest) {
    std::string text;
    // The padding to two digits keeps the length fixed: a byte of 10 becomes "0a".
    for (const UCHAR byte : digest)
        text += std::format("{:02x}", byte);
    return text;
}

} // namespace

void Sha256::Closer::operator()(void* hash) const {
    BCryptDestroyHash(hash);
}

Sha256::Sha256() {
    BCRYPT_HASH_HANDLE hash = nullptr;
    if (BCRYPT_SUCCESS(BCryptCreateHash(algorithm(), &hash, nullptr, 0, nullptr, 0, 0)))
        hash_.reset(hash);
}

void Sha256::add(std::string_view bytes) {
    // The call only reads, although its parameter is not const.
    const auto data = reinterpret_cast<UCHAR*>(const_cast<char*>(bytes.data()));
    // Dropping the hash makes the failure last. Otherwise finish could return a digest that lacks
    // these bytes.
    if (hash_ && !BCRYPT_SUCCESS(BCryptHashData(hash_.get(), data, static_cast<ULONG>(bytes.size()), 0)))
        hash_.reset();
}

std::optional<std::string> Sha256::finish() {
    Digest digest;
    if (!hash_ || !BCRYPT_SUCCESS(BCryptFinishHash(hash_.get(), digest.data(), digest.size(), 0)))
        return std::nullopt;
    return sha256_hex(digest);
}

} // namespace stillreel
