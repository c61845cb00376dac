#include "extensions/core/string_extensions.h"

namespace Tarn::Extensions {

const std::string& StringExtensions::GetCountedString(long long count, const std::string& one,
                                                      const std::string& few,
                                                      const std::string& many) {
    long long hundreds = count % 100;
    if (hundreds >= 6 && hundreds <= 19) {
        return many;
    }
    long long tens = count % 10;
    if (tens == 1) {
        return one;
    }
    if (tens >= 2 && tens <= 4) {
        return few;
    }
    return many;
}

}  // namespace Tarn::Extensions
