#include "publisher/quill_kit.h"

#include <utility>

#include "platform/runtime/process_resets.h"

namespace QuillKitInternal {

namespace {

QuillKitGameConfig& Current() {
    static QuillKitGameConfig config;
    return config;
}

}  // namespace

RUNTIME_PROCESS_RESET(Game, [] { Current() = QuillKitGameConfig{}; });

const QuillKitGameConfig& QuillKit::gameConfig() {
    return Current();
}

void QuillKit::SetGameConfig(QuillKitGameConfig config) {
    Current() = std::move(config);
}

}  // namespace QuillKitInternal
