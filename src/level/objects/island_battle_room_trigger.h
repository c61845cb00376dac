#pragma once

// The door of a battle room: shut while a fight inside runs, open otherwise (also whenever the
// room is switched on).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IslandBattleRoomTrigger : public Engine::Behaviour {
public:
    void BeginBattle() { SetDoorActive(true); }

    void EndBattle() { SetDoorActive(false); }

    void SetDoorActive(bool value) {
        if (_door) {
            _door->SetActive(value);
        }
    }

    void SetDoor(Engine::Ref<Engine::SceneObject> door) { _door = std::move(door); }

    template <class Self = IslandBattleRoomTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_door", &Self::_door)};
    }

protected:
    void OnEnable() override { SetDoorActive(false); }

private:
    Engine::Ref<Engine::SceneObject> _door;
};

RUNTIME_TYPE_NAME(IslandBattleRoomTrigger, "Game.IslandBattleRoomTrigger")

}  // namespace Game
