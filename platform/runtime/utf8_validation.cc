#include "platform/runtime/utf8_validation.h"

#include <cstdint>
#include <cstring>

#include <utf8.h>

namespace Runtime {

bool IsValidUtf8(std::string_view text) {
    // Most stored text is ASCII; only the rest needs the full check.
    std::size_t ascii = 0;
    for (std::uint64_t word; ascii + 8 <= text.size(); ascii += 8) {
        std::memcpy(&word, text.data() + ascii, 8);
        if ((word & 0x8080808080808080ULL) != 0) {
            break;
        }
    }
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) {
        ++ascii;
    }
    return ascii == text.size() || utf8::is_valid(text.begin() + ascii, text.end());
}

}  // namespace Runtime
