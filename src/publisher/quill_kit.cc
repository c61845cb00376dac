#include "publisher/quill_kit.h"

#include <optional>
#include <utility>

#include "platform/runtime/process_resets.h"

namespace QuillKitInternal {

namespace {

QuillKitGameConfig& Current() {
    static QuillKitGameConfig config;
    return config;
}

std::optional<QuillKitConfig>& Started() {
    static std::optional<QuillKitConfig> config;
    return config;
}

}  // namespace

RUNTIME_PROCESS_RESET(Game, [] {
    Current() = QuillKitGameConfig{};
    Started().reset();
});

void QuillKit::init(QuillKitConfig config) {
    Started() = std::move(config);
}

const QuillKitConfig* QuillKit::InitConfig() {
    return Started() ? &*Started() : nullptr;
}

const QuillKitGameConfig& QuillKit::gameConfig() {
    return Current();
}

void QuillKit::SetGameConfig(QuillKitGameConfig config) {
    Current() = std::move(config);
}

}  // namespace QuillKitInternal
