/*
 * Keeps the clipboard text in one function-local string, created on first use and shared by all
 * callers; the registered process reset empties it.
 */
#include "platform/engine/clipboard.h"

#include <utility>

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

std::string& ClipboardText() {
    static std::string text;
    return text;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { ClipboardText().clear(); });

const std::string& Clipboard::Text() {
    return ClipboardText();
}

void Clipboard::SetText(std::string text) {
    ClipboardText() = std::move(text);
}

}  // namespace Engine
