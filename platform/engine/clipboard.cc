#include "platform/engine/clipboard.h"

#include <utility>

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

std::string& State() {
    static std::string text;
    return text;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { State().clear(); });

const std::string& Clipboard::Text() {
    return State();
}

void Clipboard::SetText(std::string text) {
    State() = std::move(text);
}

}  // namespace Engine
