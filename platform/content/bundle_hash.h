#pragma once

// The hash a content catalogue lists for a bundle: the SHA-256 of its bytes in lowercase hex,
// taken as the bytes arrive. Internal to the content stand-in.

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Content {

class BundleHash {
public:
    BundleHash();
    ~BundleHash();
    BundleHash(const BundleHash&) = delete;
    BundleHash& operator=(const BundleHash&) = delete;

    void Add(std::string_view bytes);
    // The hash of every byte added since the last Finish (or the start); starts over.
    [[nodiscard]] std::string Finish();

    [[nodiscard]] static std::string Of(std::string_view bytes);
    // 64 lowercase hex digits.
    [[nodiscard]] static bool IsWellFormed(std::string_view hash);

private:
    struct Free {
        void operator()(evp_md_ctx_st* context) const;
    };

    std::unique_ptr<evp_md_ctx_st, Free> _context;
};

}  // namespace Content
