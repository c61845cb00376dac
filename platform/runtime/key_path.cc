#include "platform/runtime/key_path.h"

namespace Runtime {

std::string KeyPath::ToString() const {
    std::string text;
    for (const Frame& frame : _frames) {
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
            text += frame.key;
        }
    }
    return text;
}

}  // namespace Runtime
