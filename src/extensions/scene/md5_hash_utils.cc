/*
 * Hashes text or bytes with OpenSSL and writes the digest as fingerprint text. Both CalculateHash
 * forms settle their no-content case first and then share HashOf, which gets the algorithm from
 * MD5() and passes the digest to GetHexString.
 */
#include "extensions/scene/md5_hash_utils.h"

#include <array>
#include <memory>

#include <openssl/evp.h>

#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

// The digest algorithm, fetched from the provider once and kept for the run.
const EVP_MD* MD5() {
    // Initialised on the first call, and thread-safe as a function-local static. A failed fetch is
    // kept as null too, so later calls throw again without another fetch.
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> md(
        EVP_MD_fetch(nullptr, "MD5", nullptr), &EVP_MD_free);
    if (md == nullptr) {
        throw Runtime::InvalidOperationException("MD5 is not available.");
    }
    return md.get();
}

std::string HashOf(const void* data, std::size_t size) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestSize = 0;
    if (EVP_Digest(data, size, digest.data(), &digestSize, MD5(), nullptr) != 1) {
        throw Runtime::InvalidOperationException("MD5 digest failed.");
    }
    // The buffer has room for the largest digest, so only the digestSize bytes written are passed
    // on.
    return MD5HashUtils::GetHexString(std::span(digest.data(), digestSize));
}

}  // namespace

std::string MD5HashUtils::CalculateHash(std::string_view text) {
    return text.empty() ? std::string() : HashOf(text.data(), text.size());
}

std::string MD5HashUtils::CalculateHash(std::optional<std::span<const std::uint8_t>> bytes) {
    return bytes ? HashOf(bytes->data(), bytes->size()) : std::string();
}

std::string MD5HashUtils::GetHexString(std::span<const std::uint8_t> bytes) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += (byte & 0x10) != 0 ? 'g' : '0';
    }
    return text;
}

}  // namespace Loomwork
