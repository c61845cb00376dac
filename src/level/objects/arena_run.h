#pragma once

// What a fight in an arena level gives:
// - EnemyKillExperience sits beside an enemy's health and drops, once per kill, an experience
//   pickup worth the settings' kill XP of its enemy class (none for a class without kill XP), and
//   counts the kill of its enemy type and class in the save (what the kill missions and the
//   dungeon's visit report count). A boss's kill also adds one to the save's killed bosses and
//   is announced on the event bus.
// - ArenaChest is the chest at the end of the arena: the hero walking in after every enemy of the
//   level went down opens it once; it pays out through the level's ArenaDropController (the
//   glyphs taken into the arena decide the reward) and shows the way out. While an enemy still
//   stands the chest stays shut, and walking in again opens it; without a drop controller in the
//   level it logs an error and stays shut.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "production/resource_collector_trigger.h"
#include "settings/ai_enemy_type.h"

namespace Game {

class EnemyKillExperience final : public Engine::Behaviour {
public:
    void SetParts(Engine::Ref<CharacterHealth> health, AIEnemyType enemyType,
                  AIEnemyClass enemyClass) {
        _health = std::move(health);
        _enemyType = enemyType;
        _enemyClass = enemyClass;
    }

    template <class Self = EnemyKillExperience>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_health", &T::_health), Field("_enemyType", &T::_enemyType),
                          Field("_enemyClass", &T::_enemyClass)};
    }

protected:
    // A kill switches the enemy's object off before it is announced, so the kill is followed
    // for the component's whole life, not only while it is switched on.
    void Start() override;

private:
    void OnKilled(const CharacterHealth::AttackerRef& attacker, bool respawnAtNearestPoint);

    Engine::Ref<CharacterHealth> _health;
    AIEnemyType _enemyType = AIEnemyType::None;
    AIEnemyClass _enemyClass = AIEnemyClass::None;
    Runtime::ScopedSubscription _killed;
};

RUNTIME_TYPE_NAME(EnemyKillExperience, "Game.EnemyKillExperience");

class ArenaChest final : public ResourceCollectorTrigger {
public:
    // Raised once, as the chest opens.
    Runtime::Event<> Opened;

    bool IsOpened() const { return _opened; }

    void SetExit(Engine::Ref<Engine::SceneObject> exit) { _exit = std::move(exit); }

    template <class Self = ArenaChest>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceCollectorTrigger::Fields<Self>(),
                              std::tuple{Runtime::Field("_exit", &Self::_exit)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;

private:
    Engine::Ref<Engine::SceneObject> _exit;
    bool _opened = false;
};

RUNTIME_TYPE_NAME(ArenaChest, "Game.ArenaChest");

// The conversions of the fields compile once, in arena_run.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EnemyKillExperience);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ArenaChest);

}  // namespace Game
