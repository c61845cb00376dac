#pragma once

// The story bubble of a place: a typed text over its anchor (a bought building's purchase
// message, a mission's words). Shown, it waits for the player's next stick move, then goes and
// runs the action it was shown with; an empty text shows nothing and runs nothing. A mission's
// condition that uses the handler marks itself its task owner, and an unlockable then leaves the
// purchase message to the mission.

#include <functional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class Message;

class MessageHandler : public Engine::Behaviour {
public:
    // The text it shows next, and where.
    virtual void SetMessage(const std::string& text, Engine::Ref<Engine::SceneObject> anchor);

    virtual const std::string& Message() const { return _text; }

    // Whether a mission's task owns the bubble now (the purchase message then stays quiet).
    virtual bool HasTask() const { return _isTaskOwner; }

    void SetIsTaskOwner(bool value) { _isTaskOwner = value; }

    virtual void ShowMessage() { ShowMassage({}); }

    // The bubble until the next stick move, then `action`; nothing at all for an empty text.
    void ShowMassage(std::function<void()> action);

    bool IsShown() const;

    template <class Self = MessageHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_anchor", &Self::_anchor),
                          Field("_isTaskOwner", &Self::_isTaskOwner)};
    }

protected:
    void OnDisable() override;

private:
    void OnStickMoved();
    void HideBubble();

    std::string _text;
    Engine::Ref<Engine::SceneObject> _anchor;
    bool _isTaskOwner = false;
    Engine::Ref<Game::Message> _message;
    std::function<void()> _action;
    Runtime::ScopedSubscription _moved;
};

RUNTIME_TYPE_NAME(MessageHandler, "Game.MessageHandler");

// The conversions of the handler's fields compile once, in message_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageHandler);

}  // namespace Game
