#include "publisher/quill_kit.h"

#include <utility>

namespace QuillKitInternal {

namespace {

QuillKitGameConfig& Current() {
    static QuillKitGameConfig config;
    return config;
}

}  // namespace

const QuillKitGameConfig& QuillKit::gameConfig() {
    return Current();
}

void QuillKit::SetGameConfig(QuillKitGameConfig config) {
    Current() = std::move(config);
}

void QuillKit::Reset() {
    Current() = QuillKitGameConfig{};
}

}  // namespace QuillKitInternal
