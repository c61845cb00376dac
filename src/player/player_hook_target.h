#pragma once

// What lets an enemy's hook catch the hero (a component beside it on its template): caught, it
// shows the stun effect and is locked in place as BlockMovement(true) does; each frame of the pull
// slides it along the mesh towards the hook; released, it gets up. A dead hero only loses its
// lock: the hook neither changes nor ends its death.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/projectiles.h"
#include "world/custom_vfx_type.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class PlayerCharacter;

class PlayerHookTarget : public Engine::Behaviour, public IHookTarget {
public:
    void LockMovement() override;
    void UnlockMovement() override;
    void SetPosition(const Engine::Vector3& position) override;

    template <class Self = PlayerHookTarget>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_hookStunVfx", &Self::_hookStunVfx),
                          Field("_offset", &Self::_offset)};
    }

protected:
    void Awake() override;

private:
    CustomVfxType _hookStunVfx = CustomVfxType::None;
    Engine::Vector3 _offset;
    Engine::Ref<PlayerCharacter> _playerCharacter;
    Engine::Ref<Engine::SceneObject> _vfx;
};

RUNTIME_TYPE_NAME(PlayerHookTarget, "Game.PlayerHookTarget");

// The conversions of PlayerHookTarget's fields compile once, in player_hook_target.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerHookTarget);

}  // namespace Game
