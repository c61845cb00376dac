#pragma once

// Whole HTTP bodies in gzip ("Content-Encoding: gzip"), for requests that ask for compression.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Net {

// One gzip member holding `text`.
[[nodiscard]] std::string GzipCompress(std::string_view text);

// The inflated bytes of one or more gzip members; nothing for data that is not gzip, is cut short
// or would inflate past `limit` bytes.
[[nodiscard]] std::optional<std::string> GzipInflate(std::string_view data, std::size_t limit);

}  // namespace Net
