#pragma once

// A test scene's pickup spawner: it drops every resource kind the resource factory has, the
// fish, coins, some equipment or the tools one by one at its own position, `_delay` seconds apart,
// flies one of each resource kind to its transfer target, lays what it spawned out on a grid and
// removes it again. One routine runs at a time: starting another stops it where it is, and what
// either spawned stays in the list until DestroyResources. Drops are neither collected by
// themselves nor destroyed ("test").

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Grid;
class SceneObject;
}  // namespace Engine

namespace Game {

class ResourceTestSpawner final : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "test";

    // One drop of each resource kind with a template that is not in the list yet.
    void SpawnAll();
    // 20 money in a set of five drops, at once.
    void SpawnCoins();
    void SpawnFish();
    void SpawnSomeEquipment();
    void SpawnTools();
    // Nothing without a transfer target.
    void TransferTest();
    // Nothing without a grid or anything spawned.
    void FitToGrid();
    void DestroyResources();

    // What was spawned and not destroyed yet, in order.
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Behaviour>>& Resources() const {
        return _resources;
    }

    template <class Self = ResourceTestSpawner>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_delay", &Self::_delay),
                          Field("_transferTarget", &Self::_transferTarget),
                          Field("_grid", &Self::_grid), Field("_gridLength", &Self::_gridLength)};
    }

private:
    void Run(Engine::Routine routine);
    Engine::Routine SpawnAllRoutine();
    Engine::Routine SpawnFishRoutine();
    Engine::Routine SpawnSomeEquipmentRoutine();
    Engine::Routine SpawnToolsRoutine();
    Engine::Routine TransferRoutine();
    // Keeps a made drop; none is passed over.
    bool Keep(Engine::Ref<Engine::Behaviour> resource);

    float _delay = 0.7f;
    Engine::Ref<Engine::SceneObject> _transferTarget;
    Engine::Ref<Engine::Grid> _grid;
    std::int32_t _gridLength = 20;
    Engine::RoutineHandle _routine;
    std::vector<Engine::Ref<Engine::Behaviour>> _resources;
};

RUNTIME_TYPE_NAME(ResourceTestSpawner, "Game.ResourceTestSpawner")

}  // namespace Game
