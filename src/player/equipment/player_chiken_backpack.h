#pragma once

// The sack on the hero's back in which it carries caught animals: its fill drives the
// animator's "Value" (applied at once), and it follows the transform it is given, or its
// default place on the hero.

#include <tuple>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class PlayerChikenBackpack : public Engine::Behaviour {
public:
    bool IsActive() const { return SceneObject()->ActiveSelf(); }

    void SetIsActive(bool active) { SceneObject()->SetActive(active); }

    void SetFillValue(float value);

    // Follows `root`; none: the default place.
    void SetRoot(Engine::Ref<Engine::SceneObject> root);

    void SetParts(Engine::Ref<Engine::Animator> animator,
                  Engine::Ref<Engine::SceneObject> playerRoot) {
        _animator = std::move(animator);
        _playerRoot = std::move(playerRoot);
    }

    template <class Self = PlayerChikenBackpack>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animator", &Self::_animator),
                          Field("_playerRoot", &Self::_playerRoot),
                          Field("_activeRoot", &Self::_activeRoot)};
    }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _playerRoot;
    Engine::Ref<Engine::SceneObject> _activeRoot;
};

RUNTIME_TYPE_NAME(PlayerChikenBackpack, "Game.PlayerChikenBackpack");

// The conversions of PlayerChikenBackpack's fields compile once, in player_chiken_backpack.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerChikenBackpack);

}  // namespace Game
