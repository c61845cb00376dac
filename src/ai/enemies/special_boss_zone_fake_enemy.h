#pragma once

// A special boss zone's boss as its previews show it: a model that never fights, made by kind
// from the factory found in the loaded scenes, which plays the popups' pose on request.

#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/animator.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_enemy_type.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {

class SpecialBossZoneFakeEnemy final : public TypedFactoryProduct<AIEnemyType> {
public:
    static constexpr const char* kUIStateTrigger = "UIState";

    // Under `parent`; unset without a factory or without a template of the kind.
    [[nodiscard]] static Engine::Ref<SpecialBossZoneFakeEnemy> Create(AIEnemyType type,
                                                                      Engine::Transform& parent);

    // The animator's popup pose; nothing without an animator.
    void SetUIState();

    const Engine::Ref<Engine::Animator>& Animator() const { return _animator; }

    void SetAnimator(Engine::Ref<Engine::Animator> animator) { _animator = std::move(animator); }

    template <class Self = SpecialBossZoneFakeEnemy>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct, Self>(),
                              std::tuple{Runtime::Field("_animator", &Self::_animator)});
    }

private:
    Engine::Ref<Engine::Animator> _animator;
};

RUNTIME_TYPE_NAME(SpecialBossZoneFakeEnemy, "Game.SpecialBossZoneFakeEnemy");

class SpecialBossZoneFakeEnemyFactory final
    : public TypedFactory<SpecialBossZoneFakeEnemyFactory, SpecialBossZoneFakeEnemy, AIEnemyType> {
};

RUNTIME_TYPE_NAME(SpecialBossZoneFakeEnemyFactory, "Game.SpecialBossZoneFakeEnemyFactory");

// The conversions of its fields compile once, in special_boss_zone_fake_enemy.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpecialBossZoneFakeEnemy);

}  // namespace Game
