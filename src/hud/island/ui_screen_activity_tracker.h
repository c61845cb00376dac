#pragma once

// Reports how long each screen stayed open: from the end of its loading to its closing, in real
// time. A screen loaded again before it closed counts from its latest load; a screen that closes
// without having been seen loading is not reported.

#include <unordered_map>

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIScreenActivityTracker final : public Engine::Behaviour {
protected:
    void Awake() override;

private:
    void OnScreenLoaded(Runtime::TypeKey screen);
    void OnScreenClosing(Runtime::TypeKey screen);

    std::unordered_map<Runtime::TypeKey, double> _screenActivityMap;
    Runtime::ScopedSubscription _loaded;
    Runtime::ScopedSubscription _closing;
};

RUNTIME_TYPE_NAME(UIScreenActivityTracker, "Game.UIScreenActivityTracker");

}  // namespace Game
