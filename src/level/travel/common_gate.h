#pragma once

// The plain gates: CommonGate leads to a level's spawn point named in the scene (a door to the
// hub, a cave's way in or out) without a cooldown; its way out shows the level's loot log before
// the trip; CommonEventGate is the event portal, which also plays its effect at the hero,
// announces the trip, opens the target on the islands map and reports the portal's use.
// PrincessCaveCompleteGate marks the princess's cave completed when its gate is used.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "extensions/components/vfx.h"
#include "level/travel/base_gate.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IGameEventsController;

class CommonGate : public Gate<IslandGate> {
public:
    std::string SkipPlacement() const override { return {}; }

    std::string SkipTicketPlacement() const override { return {}; }

    const std::string& TargetLevel() const override { return _levelName; }

    std::string TargetLevelPoint() const override { return _levelPoint; }

    // Neither an entrance nor a gate on the island: the way back out.
    bool IsExit() const override { return !_isCaveEntering && !_gateOnIsland; }

    TimeContainer* Container() const override { return nullptr; }

    void EnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position,
                     std::function<void()> entered) override;

    void SetLevel(std::string levelName, std::string levelPoint) {
        _levelName = std::move(levelName);
        _levelPoint = std::move(levelPoint);
    }

    void SetGateOnIsland(bool value) { _gateOnIsland = value; }

    template <class Self = CommonGate>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Gate<IslandGate>::Fields<Self>(),
                              std::tuple{Field("_levelName", &Self::_levelName),
                                         Field("_levelPoint", &Self::_levelPoint),
                                         Field("_gateOnIsland", &Self::_gateOnIsland)});
    }

private:
    std::string _levelName;
    std::string _levelPoint;
    bool _gateOnIsland = false;
    // The way out's loot log shows.
    bool _leaving = false;
};

RUNTIME_TYPE_NAME(CommonGate, "Game.CommonGate")

class CommonEventGate : public CommonGate {
public:
    bool IsExit() const override { return false; }

    void EnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position,
                     std::function<void()> entered) override;

    void SetVfx(Engine::Ref<Loomwork::Vfx> vfx) { _vfx = std::move(vfx); }

    template <class Self = CommonEventGate>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(CommonGate::Fields<Self>(), std::tuple{Field("_vfx", &Self::_vfx)});
    }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Loomwork::Vfx> _vfx;
    std::shared_ptr<IGameEventsController> _gameEventsController;
};

RUNTIME_TYPE_NAME(CommonEventGate, "Game.CommonEventGate")

class PrincessCaveCompleteGate : public Engine::Behaviour {
public:
    void SetTrigger(Engine::Ref<LevelReloadTrigger> trigger) { _trigger = std::move(trigger); }

    template <class Self = PrincessCaveCompleteGate>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_trigger", &Self::_trigger)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<LevelReloadTrigger> _trigger;
    Runtime::ScopedSubscription _entered;
};

RUNTIME_TYPE_NAME(PrincessCaveCompleteGate, "Game.PrincessCaveCompleteGate")

// The conversions of these components' fields compile once, in common_gate.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CommonGate);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CommonEventGate);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PrincessCaveCompleteGate);

}  // namespace Game
