#pragma once

#include <string>

namespace Tarn::Extensions {

class StringExtensions {
public:
    StringExtensions() = delete;

    // The plural form for `count`: `many` when count mod 100 is 6 to 19; otherwise `one` when
    // count mod 10 is 1, `few` when it is 2, 3 or 4, and `many` for every other count (negative
    // counts have negative remainders, so they give `many`).
    static const std::string& GetCountedString(long long count, const std::string& one,
                                               const std::string& few, const std::string& many);
};

}  // namespace Tarn::Extensions
