#pragma once

// Missions that count reports of the save: enemies killed (of any kind, of one arena, class or
// type, or of a list of types), trips made, completed trade-port orders and ability attacks used.
// Each report adds one on top of what the condition already holds (the cached progress of a
// mission that keeps one, else what it counted so far).

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "missions/conditions/save_record_mission_conditions.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_enemy_type.h"
#include "settings/player_character_types.h"

namespace Game {

// One kill per report; the kinds below count only some kills. A raid mission points at the
// hub's portal gate (even when there is none), any other at the nearest active cave.
class KillEnemiesMissionCondition : public MissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = KillEnemiesMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_raidMission", &Self::_raidMission)});
    }

protected:
    virtual void OnEnemyKilled(AIEnemyType type, AIEnemyClass enemyClass);

    void OnInitialize() override;

    void OnDeInitialize() override { _killed.Reset(); }

    void CountKill();

private:
    bool _raidMission = false;
    Runtime::ScopedSubscription _killed;
};

RUNTIME_TYPE_NAME(KillEnemiesMissionCondition, "Game.KillEnemiesMissionCondition")

// Only kills on the loaded level named `_arenaType`.
class KillArenaTypeEnemiesMissionCondition final : public KillEnemiesMissionCondition {
public:
    const std::string& ArenaType() const { return _arenaType; }

    template <class Self = KillArenaTypeEnemiesMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<KillEnemiesMissionCondition, Self>(),
                              std::tuple{Runtime::Field("_arenaType", &Self::_arenaType)});
    }

protected:
    void OnEnemyKilled(AIEnemyType type, AIEnemyClass enemyClass) override;

private:
    std::string _arenaType;
};

RUNTIME_TYPE_NAME(KillArenaTypeEnemiesMissionCondition, "Game.KillArenaTypeEnemiesMissionCondition")

class KillEnemyClassMissionCondition final : public KillEnemiesMissionCondition {
public:
    template <class Self = KillEnemyClassMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<KillEnemiesMissionCondition, Self>(),
                              std::tuple{Runtime::Field("_enemyClass", &Self::_enemyClass)});
    }

protected:
    void OnEnemyKilled(AIEnemyType type, AIEnemyClass enemyClass) override;

private:
    AIEnemyClass _enemyClass = AIEnemyClass::Archer;
};

RUNTIME_TYPE_NAME(KillEnemyClassMissionCondition, "Game.KillEnemyClassMissionCondition")

class KillEnemyTypeMissionCondition final : public KillEnemiesMissionCondition {
public:
    AIEnemyType EnemyType() const { return _enemyType; }

    void SetEnemyType(AIEnemyType type) { _enemyType = type; }

    template <class Self = KillEnemyTypeMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<KillEnemiesMissionCondition, Self>(),
                              std::tuple{Runtime::Field("_enemyType", &Self::_enemyType)});
    }

protected:
    void OnEnemyKilled(AIEnemyType type, AIEnemyClass enemyClass) override;

private:
    AIEnemyType _enemyType = AIEnemyType::None;
};

RUNTIME_TYPE_NAME(KillEnemyTypeMissionCondition, "Game.KillEnemyTypeMissionCondition")

// Kills of the listed types; points at the nearest open cave of the island, else the hero.
class KillEnemyTypesMissionCondition final : public MissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = KillEnemyTypesMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<MissionCondition, Self>(),
            std::tuple{Field("_enemyTypes", &Self::_enemyTypes),
                       Field("_defaultCameraTarget", &Self::_defaultCameraTarget)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _killed.Reset(); }

private:
    std::vector<AIEnemyType> _enemyTypes;
    bool _defaultCameraTarget = false;
    Runtime::ScopedSubscription _killed;
};

RUNTIME_TYPE_NAME(KillEnemyTypesMissionCondition, "Game.KillEnemyTypesMissionCondition")

// Any trip off the island.
class LeaveIslandMissionCondition final : public MissionCondition {
protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _trip.Reset(); }

private:
    Runtime::ScopedSubscription _trip;
};

RUNTIME_TYPE_NAME(LeaveIslandMissionCondition, "Game.LeaveIslandMissionCondition")

// The ship trips counted by the save for the mission it tracks: read when the mission starts
// its condition; the tracking ends once the mission is recorded completed.
class MakeTripMissionCondition final : public MissionCondition {
protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
};

RUNTIME_TYPE_NAME(MakeTripMissionCondition, "Game.MakeTripMissionCondition")

// Completed trade-port orders; points at the island's order point.
class TradePortOrderMissionCondition final : public MissionCondition {
public:
    static constexpr const char* OrderPointLink = "TradePortOrderPoint";

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _completed.Reset(); }

private:
    Runtime::ScopedSubscription _completed;
};

RUNTIME_TYPE_NAME(TradePortOrderMissionCondition, "Game.TradePortOrderMissionCondition")

// Where the HUD's ability-attack button reports each use of the ability.
class AbilityAttackUses {
public:
    static Runtime::Event<AbilityAttackType>& AbilityAttackUsed();
};

// Uses of the ability attack; the HUD's button is pointed at.
class UseAbilityAttackMissionCondition final : public MissionCondition {
public:
    Engine::UI::RectTransform* GetCameraFocusUI() override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _used.Reset(); }

private:
    Runtime::ScopedSubscription _used;
};

RUNTIME_TYPE_NAME(UseAbilityAttackMissionCondition, "Game.UseAbilityAttackMissionCondition")

// The conversions of these components' fields compile once, in event_counter_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(KillEnemiesMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(KillEnemiesMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(KillArenaTypeEnemiesMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(KillArenaTypeEnemiesMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(KillEnemyClassMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(KillEnemyClassMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(KillEnemyTypeMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(KillEnemyTypeMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(KillEnemyTypesMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(KillEnemyTypesMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeaveIslandMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LeaveIslandMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MakeTripMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MakeTripMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradePortOrderMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TradePortOrderMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UseAbilityAttackMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UseAbilityAttackMissionCondition);

}  // namespace Game
