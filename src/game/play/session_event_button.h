#pragma once

// The live event's HUD button as the island session drives it: hidden at once when the session
// is made; handed the HUD's element scheduler and the level's wish to show it when the session
// shows its HUD. The button itself sits with the event screens, above the session; everything
// else it decides from the live events.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ElementsActionScheduler;

class SessionEventButton : public Engine::Behaviour {
public:
    virtual void HideImmediate() = 0;
    virtual void SetActionScheduler(Engine::Ref<ElementsActionScheduler> scheduler) = 0;
    // The level's wish: false keeps the button hidden through every event of the live events.
    virtual void SetIsVisible(bool isVisible) = 0;
};

RUNTIME_TYPE_NAME(SessionEventButton, "Game.SessionEventButton")

}  // namespace Game
