#include "platform/runtime/utf8_validation.h"

#include <utf8.h>

namespace Runtime {

bool IsValidUtf8(std::string_view text) {
    // Most stored text is ASCII; only the rest needs the full check.
    std::size_t ascii = 0;
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) {
        ++ascii;
    }
    return ascii == text.size() || utf8::is_valid(text.begin() + ascii, text.end());
}

}  // namespace Runtime
