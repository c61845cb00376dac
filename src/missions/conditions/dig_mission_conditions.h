#pragma once

// Missions about the island's dig holes: holes dug (the save's count of collected holes) and
// resources dug out of them (a resource set). Both point the camera and the hint arrow at the
// nearest hole that can be dug now, which the island game finds and watches for them: when that
// hole is dug out, the arrow moves on to the next one.

#include <functional>
#include <memory>

#include "missions/conditions/collect_resource_set_mission_condition.h"
#include "missions/story/mission_condition.h"
#include "missions/story/mission_services.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

// The target hole of a dig mission: chosen on each query, watched until it is dug out or the
// next query chooses again.
class DigHoleMissionLogic {
public:
    // Raised once when the watched hole is dug out.
    Runtime::Event<> TargetHoleDug;

    DigHoleMissionLogic() = default;
    DigHoleMissionLogic(const DigHoleMissionLogic&) = delete;
    DigHoleMissionLogic& operator=(const DigHoleMissionLogic&) = delete;

    // Drops the watched hole, then chooses and watches the nearest diggable one; none without.
    Engine::Transform* GetTargetHole();

    // Drops the watched hole.
    void Deinitialize() { _nearestHole = {}; }

private:
    MissionServices::HoleWatch _nearestHole;
};

// Points the camera and the hint arrow of a `Base` condition at the nearest diggable hole, unless
// the mission gives a default target; the arrow moves on when that hole is dug out. The watch
// starts before the base's own subscriptions and ends before they do.
template <class Base>
class DigHoleTargetMissionCondition : public Base {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override {
        return defaultTarget != nullptr ? defaultTarget : _logic.GetTargetHole();
    }

protected:
    void OnInitialize() override {
        _targetDug = _logic.TargetHoleDug.Subscribe([this] { this->UpdateHintArrow(); });
        Base::OnInitialize();
    }

    void OnDeInitialize() override {
        _targetDug.Reset();
        _logic.Deinitialize();
        Base::OnDeInitialize();
    }

private:
    DigHoleMissionLogic _logic;
    Runtime::ScopedSubscription _targetDug;
};

// The holes dug since the start: a fresh mission that takes earlier progress shows the save's
// whole count; one that ignores it, or keeps its progress in the save, counts only new holes.
class BaseDigHoleMissionCondition : public MissionCondition {
protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void Check();

    int _total = 0;
    Runtime::ScopedSubscription _holeCollected;
};

// The holes dug, pointing at the next hole to dig.
class DigHoleMissionCondition final
    : public DigHoleTargetMissionCondition<BaseDigHoleMissionCondition> {};

RUNTIME_TYPE_NAME(DigHoleMissionCondition, "Game.DigHoleMissionCondition")

// A resource set dug out of holes, counted as any resource set.
class DigResourceSetMissionCondition
    : public DigHoleTargetMissionCondition<CollectResourceSetMissionCondition> {};

RUNTIME_TYPE_NAME(DigResourceSetMissionCondition, "Game.DigResourceSetMissionCondition")

// Fossils dug out of holes; done at once when the mission's link holds a receiver that is bought
// already, or whose blueprint the player has bought.
class DigFossilSetMissionCondition final : public DigResourceSetMissionCondition {
protected:
    void OnInitialize() override;
};

RUNTIME_TYPE_NAME(DigFossilSetMissionCondition, "Game.DigFossilSetMissionCondition")

// The conversions of these components' fields compile once, in dig_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DigHoleMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DigResourceSetMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DigFossilSetMissionCondition);

}  // namespace Game
