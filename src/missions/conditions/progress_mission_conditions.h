#pragma once

// Missions over the player's progress away from the island's buildings: arena levels, ascended
// equipment, settlement workers, caves and locked cave zones. Each reads the save when it starts
// and follows the save's event that moves it.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "missions/conditions/state_mirror_mission_conditions.h"
#include "missions/story/mission_condition.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_types.h"
#include "settings/resource_collector_settings.h"

namespace Game {

class EquipmentItem;
class ExperienceArea;
class UnlimitedStageUnlockableByResource;
class IslandEnemySetContainer;
class SettlementWorkerContainer;

// Arena levels (the hub's portal gate is its focus).
class ArenaLevelMissionCondition final : public BaseArenaLevelMissionCondition {
public:
    ArenaLevelMissionCondition() : BaseArenaLevelMissionCondition(false) {}
};

RUNTIME_TYPE_NAME(ArenaLevelMissionCondition, "Game.ArenaLevelMissionCondition")

// An item ascended.
class AscendEquipmentMissionCondition : public MissionCondition {
public:
    static constexpr const char* AscendLink = "HUB_AscendWeapon";

    // The island link "HUB_AscendWeapon" when there is one, else the default.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _ascended.Reset(); }

    virtual bool Counts(const EquipmentItem& item) const {
        (void)item;
        return true;
    }

private:
    Runtime::ScopedSubscription _ascended;
};

RUNTIME_TYPE_NAME(AscendEquipmentMissionCondition, "Game.AscendEquipmentMissionCondition")

// Only items of the listed equipment kinds.
class AscendEquipmentTypesMissionCondition final : public AscendEquipmentMissionCondition {
public:
    template <class Self = AscendEquipmentTypesMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_types", &Self::_types)});
    }

protected:
    bool Counts(const EquipmentItem& item) const override;

private:
    std::vector<EquipmentItemType> _types;
};

RUNTIME_TYPE_NAME(AscendEquipmentTypesMissionCondition, "Game.AscendEquipmentTypesMissionCondition")

// The settlement workers of `_level`: those of `_collectorType` (up to the target), or, with
// `_anyType`, one more worker than at the start (a replaced worker is no more).
class AssignWorkerMissionCondition final : public MissionCondition {
public:
    // The worker kind the mission asks to employ.
    AIResourceCollectorType CollectorType() const { return _collectorType; }

    template <class Self = AssignWorkerMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Field("_collectorType", &Self::_collectorType),
                                         Field("_anyType", &Self::_anyType),
                                         Field("_level", &Self::_level)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _changed.Reset(); }

private:
    void OnCountChanged(int total);

    AIResourceCollectorType _collectorType{};
    bool _anyType = false;
    std::string _level = "Level";
    SettlementWorkerContainer* _record = nullptr;
    int _totalAnyTypes = 0;
    Runtime::ScopedSubscription _changed;
};

RUNTIME_TYPE_NAME(AssignWorkerMissionCondition, "Game.AssignWorkerMissionCondition")

// Caves completed while this mission is the save's caves tutorial (the save counts them).
class CompleteCaveMissionCondition final : public MissionCondition {
public:
    // The default when given, else the nearest cave.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _completed.Reset(); }

private:
    void Check();

    Runtime::ScopedSubscription _completed;
};

RUNTIME_TYPE_NAME(CompleteCaveMissionCondition, "Game.CompleteCaveMissionCondition")

// The cave zone `_zoneId` unlocked; the save keeps its cave mission flag set while it runs.
class CompleteLockerCaveMissionCondition final : public MissionCondition {
public:
    // The default target when given or on an island without its catalogue; else the gate of the
    // zone's enemy set, else the default.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = CompleteLockerCaveMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_zoneId", &Self::_zoneId)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    std::string _zoneId;
    std::weak_ptr<ExperienceArea> _save;
    Runtime::ScopedSubscription _unlocked;
};

RUNTIME_TYPE_NAME(CompleteLockerCaveMissionCondition, "Game.CompleteLockerCaveMissionCondition")

// Orders of the market's clients `_clientIds` completed: unless earlier progress is ignored, the
// orders completed before the start and not yet counted count first (and are marked counted);
// then every order a client's stall completes.
class CompleteMarketClientOrder final : public MissionCondition {
public:
    void CleanUpAndComplete() { ForceComplete(); }

    template <class Self = CompleteMarketClientOrder>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_clientIds", &Self::_clientIds)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _removed.Reset(); }

private:
    std::vector<std::string> _clientIds;
    Runtime::ScopedSubscription _removed;
};

RUNTIME_TYPE_NAME(CompleteMarketClientOrder, "Game.CompleteMarketClientOrder")

// The conversions of these components' fields compile once, in progress_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ArenaLevelMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AscendEquipmentMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AscendEquipmentTypesMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AssignWorkerMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CompleteCaveMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CompleteLockerCaveMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CompleteMarketClientOrder);

}  // namespace Game
