#include "platform/engine/application_messages.h"

#include "platform/engine/scene_loop.h"

namespace Engine {

namespace {

bool& Focused() {
    static bool focused = true;
    return focused;
}

}  // namespace

void ApplicationMessages::SendPause(bool paused) {
    SceneLoop::BroadcastPause(paused);
}

void ApplicationMessages::SendFocus(bool focused) {
    Focused() = focused;
    SceneLoop::BroadcastFocus(focused);
}

void ApplicationMessages::SendQuit() {
    SceneLoop::BroadcastQuit();
}

bool ApplicationMessages::IsFocused() {
    return Focused();
}

void ApplicationMessages::Reset() {
    Focused() = true;
}

}  // namespace Engine
