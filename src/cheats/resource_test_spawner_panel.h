/*
 * Declares a scene component whose references to a spawner and its buttons come from scene data,
 * by the names listed in Fields. Waking turns the set buttons into subscriptions, the panel's only
 * run-time state, and destruction drops them.
 */
#pragma once

// A test scene's buttons for its pickup spawner: each button, when the scene sets it, starts one
// of the spawner's operations. A button the scene leaves out does nothing.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
}

namespace Game {

// The incomplete type is enough for a reference and a member pointer; the source file includes the
// full class to call it.
class ResourceTestSpawner;

class ResourceTestSpawnerPanel final : public Engine::Behaviour {
public:
    template <class Self = ResourceTestSpawnerPanel>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The strings are the keys a scene writes, such as "_spawner", so they must stay in step
        // with existing scenes. _clicks is made at run time and is not listed.
        return std::tuple{Field("_spawner", &Self::_spawner),
                          Field("_spawnAllButton", &Self::_spawnAllButton),
                          Field("_spawnCoinsButton", &Self::_spawnCoinsButton),
                          Field("_spawnFishButton", &Self::_spawnFishButton),
                          Field("_spawnEquipmentButton", &Self::_spawnEquipmentButton),
                          Field("_spawnToolsButton", &Self::_spawnToolsButton),
                          Field("_transferButton", &Self::_transferButton),
                          Field("_fitToGridButton", &Self::_fitToGridButton),
                          Field("_destroyButton", &Self::_destroyButton)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One helper for all buttons keeps the check for an unset button and the spawner check at the
    // click in one place.
    void Bind(const Engine::Ref<Engine::UI::Button>& button,
              void (ResourceTestSpawner::*operation)());

    Engine::Ref<ResourceTestSpawner> _spawner;
    Engine::Ref<Engine::UI::Button> _spawnAllButton;
    Engine::Ref<Engine::UI::Button> _spawnCoinsButton;
    Engine::Ref<Engine::UI::Button> _spawnFishButton;
    Engine::Ref<Engine::UI::Button> _spawnEquipmentButton;
    Engine::Ref<Engine::UI::Button> _spawnToolsButton;
    Engine::Ref<Engine::UI::Button> _transferButton;
    Engine::Ref<Engine::UI::Button> _fitToGridButton;
    Engine::Ref<Engine::UI::Button> _destroyButton;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(ResourceTestSpawnerPanel, "Game.ResourceTestSpawnerPanel")

}  // namespace Game
