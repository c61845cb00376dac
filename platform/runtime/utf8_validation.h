#pragma once

#include <string_view>

namespace Runtime {

// True when `text` is well-formed UTF-8: no stray or truncated sequences, no overlong forms,
// no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace Runtime
