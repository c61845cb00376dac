#pragma once

// The hero's ability attack: a copy of its ability's template in the loaded scenes'
// AbilityAttackFactory, made at the attacker's feet and started at once. Over the ability's time
// it strikes its count of times, evenly spaced from the start, every living target within the
// ability's radius of it (an id its mask admits, the level's enemies), each for the ability's
// damage, as damage of kind Other; an ability that deals damage per second strikes twice a
// second for its share instead. It plays the ability's sound where it stands, counts among the
// attacker's running ability attacks while it lasts, and goes back to its factory at the end.
// No attack is made without a factory, a template of the ability or the ability's settings. The
// template carries its own look (an animated effect, say).

#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "settings/player_character_types.h"

namespace Game {

class AbilityAttackDescriptor;

class AbilityAttack final : public TypedFactoryProduct<AbilityAttackType> {
public:
    // Made and started; unset when none could be made.
    [[nodiscard]] static Engine::Ref<AbilityAttack>
    Create(AbilityAttackType type, const Engine::Ref<CharacterHealth>& attacker);

    // Raised at each strike with the number of targets it hit.
    static Runtime::Event<AbilityAttack&, int>& Struck();

    const Engine::Ref<CharacterHealth>& Attacker() const { return _attacker; }

    void SetTargetMask(std::string mask) { _targetMask = std::move(mask); }

    template <class Self = AbilityAttack>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct, Self>(),
                              std::tuple{Runtime::Field("_targetMask", &Self::_targetMask)});
    }

protected:
    void OnDisable() override;

private:
    void Begin(const AbilityAttackDescriptor& descriptor, Engine::Ref<CharacterHealth> attacker);
    Engine::Routine StrikeRoutine(float radius, float damage, int strikes, float interval);
    // Strikes every target in reach; the number struck.
    int Strike(float radius, float damage);
    // No longer among the attacker's running attacks.
    void Finish();

    std::string _targetMask = "Enemy";
    Engine::Ref<CharacterHealth> _attacker;
    bool _running = false;
};

RUNTIME_TYPE_NAME(AbilityAttack, "Game.AbilityAttack");

class AbilityAttackFactory final
    : public TypedFactory<AbilityAttackFactory, AbilityAttack, AbilityAttackType> {};

RUNTIME_TYPE_NAME(AbilityAttackFactory, "Game.AbilityAttackFactory");

// The conversions of its fields compile once, in ability_attack.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AbilityAttack);

}  // namespace Game
