#pragma once

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"

namespace Loomwork {

// The scene component through which the GameDataManager hears the application pause and close:
// a pause saves every object; the destruction at application close raises ApplicationClosing,
// unless a pause save already ran in that very frame.
class GameDataManagerEventsHandler final : public Engine::Behaviour {
public:
    Runtime::Event<> ApplicationClosing;

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    int _lastSaveFrame = -1;
};

}  // namespace Loomwork
