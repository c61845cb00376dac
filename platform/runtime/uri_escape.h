#pragma once

// Text as one URI component (a query name or value, a path segment): every byte except the
// unreserved letters, digits, '-', '_', '.' and '~' becomes "%XX" with upper-case hex digits, so
// that no value can add a parameter, a member or a path level. Ordinary values keep their bytes.

#include <string>
#include <string_view>

namespace Runtime {

std::string EscapeDataString(std::string_view text);

}  // namespace Runtime
