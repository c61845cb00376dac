#pragma once

// The plural category of a whole count in a culture's language, by the language's own rule.

#include <string>

namespace Runtime {

class CultureInfo;

// "zero", "one", "two", "few", "many" or "other" (English: "one" for 1 alone; Russian: "one" for
// 1, 21, 101, ...). The invariant culture counts as English does.
[[nodiscard]] std::string PluralCategory(const CultureInfo& culture, long long count);

}  // namespace Runtime
