/*
 * Keeps a standing bubble, its action and its stick subscription as one set: a show fills them, a
 * stick move or disabling clears them, and only the stick move runs the action. Setting a text
 * touches no standing bubble, so it has to come before the show.
 */
#include "buildings/message_handler.h"

#include <utility>

#include "hud/message_bubbles.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "world/joystick.h"

namespace Game {

void MessageHandler::SetMessage(const std::string& text, Engine::Ref<Engine::SceneObject> anchor) {
    _text = text;
    _anchor = std::move(anchor);
}

void MessageHandler::ShowMassage(std::function<void()> action) {
    if (_text.empty()) {
        return;
    }
    HideBubble();
    _message = Message::Create(_anchor ? &_anchor->Transform() : &Transform(), _text);
    _action = std::move(action);
    if (const Engine::Ref<Joystick>& joystick = Joystick::Instance()) {
        _moved = joystick->Moved.Subscribe(this, &MessageHandler::OnStickMoved);
    }
}

bool MessageHandler::IsShown() const {
    return static_cast<bool>(_message);
}

void MessageHandler::OnStickMoved() {
    _moved.Reset();
    HideBubble();
    // Emptied before the call, so an action that shows the next message can store its own action
    // without this one running again.
    if (std::function<void()> action = std::exchange(_action, {})) {
        action();
    }
}

void MessageHandler::HideBubble() {
    if (const Engine::Ref<Game::Message> message = std::exchange(_message, {})) {
        message->HideAndDestroy();
    }
}

void MessageHandler::OnDisable() {
    _moved.Reset();
    HideBubble();
    _action = {};
}

RUNTIME_RECORD_CONVERSIONS(MessageHandler)

}  // namespace Game
