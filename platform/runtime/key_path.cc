#include "platform/runtime/key_path.h"

#include "platform/runtime/utf8_validation.h"

namespace Runtime {

namespace {

// Keys come from data: control characters, and every non-ASCII byte of a key that is not
// UTF-8, print as '?' so that messages stay readable text.
void AppendPrintable(std::string& text, std::string_view key) {
    bool utf8 = IsValidUtf8(key);
    for (char c : key) {
        auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F || (!utf8 && byte >= 0x80) ? '?' : c;
    }
}

}  // namespace

std::string KeyPath::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < _frames.size(); ++i) {
        const Frame& frame = _frames[i];
        if (frame.isArray) {
            if (frame.index != kBeforeFirst) {
                text += '[';
                text += std::to_string(frame.index);
                text += ']';
            }
        } else if (!frame.key.empty()) {
            if (!text.empty()) {
                text += '.';
            }
            AppendPrintable(text, frame.key);
        }
    }
    return text;
}

}  // namespace Runtime
