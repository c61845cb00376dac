/*
 * Computes SHA-256 over bytes fed in pieces and returns it as lowercase hex. The constructor
 * readies an OpenSSL context, Add feeds it, and Finish reads the digest and readies the same
 * context again, so one object can hash several inputs in turn.
 */
#include "platform/content/bundle_hash.h"

#include <algorithm>

#include <openssl/evp.h>

#include "platform/runtime/exception.h"

namespace Content {

namespace {

void Start(EVP_MD_CTX* context) {
    if (EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        throw Runtime::Exception("The bundle hash could not start.");
    }
}

}  // namespace

// An OpenSSL context must go back through EVP_MD_CTX_free, not delete.
void BundleHash::Free::operator()(evp_md_ctx_st* context) const {
    EVP_MD_CTX_free(context);
}

BundleHash::BundleHash() : _context(EVP_MD_CTX_new()) {
    if (_context == nullptr) {
        throw Runtime::Exception("The bundle hash could not start.");
    }
    Start(_context.get());
}

BundleHash::~BundleHash() = default;

void BundleHash::Add(std::string_view bytes) {
    EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size());
}

std::string BundleHash::Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(_context.get(), digest, &length);
    // A finalised context takes no more data until it is initialised again.
    Start(_context.get());
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first: 0x9f gives "9f", so the 32 digest bytes give 64 digits.
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0x0f];
    }
    return hex;
}

std::string BundleHash::Of(std::string_view bytes) {
    BundleHash hash;
    hash.Add(bytes);
    return hash.Finish();
}

// Uppercase is refused because Finish writes lowercase only.
bool BundleHash::IsWellFormed(std::string_view hash) {
    return hash.size() == 64 && std::all_of(hash.begin(), hash.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace Content
