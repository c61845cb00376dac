#pragma once

// Missions that mirror one fact of the player save: a mission action recorded, the kraken
// defeated, the free pet received, an island visited or completed, a portal stone found, the
// deepest diving level, a blueprint bought. Each checks the save when it starts and again on the
// save's event that can change the fact.

#include <memory>
#include <string>
#include <tuple>

#include "missions/story/mission_condition.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

// A mission action id recorded in the save ("EnterToHub", NPC talk ids, ...).
class ActionMissionCondition final : public MissionCondition {
public:
    static constexpr const char* EnterToHub = "EnterToHub";
    static constexpr const char* AscendWeapon = "HUB_AscendWeapon";

    template <class Self = ActionMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_actionId", &Self::_actionId)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _completed.Reset(); }

private:
    std::string _actionId;
    Runtime::ScopedSubscription _completed;
};

RUNTIME_TYPE_NAME(ActionMissionCondition, "Game.ActionMissionCondition")

class DefeatKrackenMissionCondition final : public MissionCondition {
protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _defeated.Reset(); }

private:
    Runtime::ScopedSubscription _defeated;
};

RUNTIME_TYPE_NAME(DefeatKrackenMissionCondition, "Game.DefeatKrackenMissionCondition")

// Performed at once when the free pet was received before; else on its receipt.
class DrivePetMissionCondition final : public MissionCondition {
protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _gotten.Reset(); }

private:
    Runtime::ScopedSubscription _gotten;
};

RUNTIME_TYPE_NAME(DrivePetMissionCondition, "Game.DrivePetMissionCondition")

// Checks its own island on every visit event, whatever island it names.
class ExploreIslandMissionCondition final : public MissionCondition {
public:
    template <class Self = ExploreIslandMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_islandId", &Self::_islandId)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _visited.Reset(); }

private:
    void Check();

    std::string _islandId;
    Runtime::ScopedSubscription _visited;
};

RUNTIME_TYPE_NAME(ExploreIslandMissionCondition, "Game.ExploreIslandMissionCondition")

// A stone other than the red, green and blue ones never completes.
class FindPortalStoneMissionCondition final : public MissionCondition {
public:
    ResourceType PortalStoneType() const { return _portalStoneType; }

    template <class Self = FindPortalStoneMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<MissionCondition, Self>(),
            std::tuple{Runtime::Field("_portalStoneType", &Self::_portalStoneType)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _found.Reset(); }

private:
    void Check();

    ResourceType _portalStoneType = ResourceType::PortalStoneBlue;
    Runtime::ScopedSubscription _found;
};

RUNTIME_TYPE_NAME(FindPortalStoneMissionCondition, "Game.FindPortalStoneMissionCondition")

// The value is the deepest diving level index reached.
class BathyscapheDepthLevelMissionCondition final : public MissionCondition {
protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _changed.Reset(); }

private:
    Runtime::ScopedSubscription _changed;
};

RUNTIME_TYPE_NAME(BathyscapheDepthLevelMissionCondition,
                  "Game.BathyscapheDepthLevelMissionCondition")

// Points at the museum or the research lab, where the blueprint is bought.
class CollectBlueprintMissionCondition final : public MissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = CollectBlueprintMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Field("_blueprint", &Self::_blueprint),
                                         Field("_isMuseumBlueprint", &Self::_isMuseumBlueprint)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _purchased.Reset(); }

private:
    void Check(const std::string& id);

    std::string _blueprint;
    bool _isMuseumBlueprint = false;
    Runtime::ScopedSubscription _purchased;
};

RUNTIME_TYPE_NAME(CollectBlueprintMissionCondition, "Game.CollectBlueprintMissionCondition")

// The island at `_islandNumber` (from 1) on the islands map completed; the first island, or a
// number beyond the map, counts as done.
class CompleteIslandMissionCondition final : public MissionCondition {
public:
    int DescriptionTargetValue() const override { return _islandNumber + 1; }

    void PerformCondition() { SetCurrentValue(1); }

    template <class Self = CompleteIslandMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_islandNumber", &Self::_islandNumber)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override {}

private:
    int _islandNumber = 1;
};

RUNTIME_TYPE_NAME(CompleteIslandMissionCondition, "Game.CompleteIslandMissionCondition")

// The conversions of these components' fields compile once, in save_record_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ActionMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ActionMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DefeatKrackenMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DefeatKrackenMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DrivePetMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DrivePetMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ExploreIslandMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ExploreIslandMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FindPortalStoneMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FindPortalStoneMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheDepthLevelMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheDepthLevelMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectBlueprintMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(CollectBlueprintMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CompleteIslandMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(CompleteIslandMissionCondition);

}  // namespace Game
