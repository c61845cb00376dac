/*
 * Passes pause, focus and quit messages on to SceneLoop and remembers the last focus sent.
 */
#include "platform/engine/application_messages.h"

#include "platform/engine/scene_loop.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

bool& Focused() {
    static bool focused = true;
    return focused;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { Focused() = true; });

void ApplicationMessages::SendPause(bool paused) {
    SceneLoop::BroadcastPause(paused);
}

void ApplicationMessages::SendFocus(bool focused) {
    // Stored before the broadcast, so a behaviour that asks IsFocused while handling the message
    // gets the new value.
    Focused() = focused;
    SceneLoop::BroadcastFocus(focused);
}

void ApplicationMessages::SendQuit() {
    SceneLoop::BroadcastQuit();
}

bool ApplicationMessages::IsFocused() {
    return Focused();
}

}  // namespace Engine
