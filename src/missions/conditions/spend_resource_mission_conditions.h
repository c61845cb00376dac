#pragma once

// Missions that count what the player spends or sells from the storages: every decrease of one
// resource type carrying an accepted placement adds what was spent; the resource-set kind counts
// what left the storage of a set of resources, keeping its baseline in the mission's additional
// state across runs.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "missions/story/mission_condition.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

// Any decrease of `_resourceType` with no placement or `_placement`; liquids are watched in their
// own player storage.
class SpendAnyResourceMissionCondition final : public MissionCondition {
public:
    std::string LiquidStorageId() const;

    template <class Self = SpendAnyResourceMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Field("_resourceType", &Self::_resourceType),
                                         Field("_placement", &Self::_placement)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updates.clear(); }

private:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    ResourceType _resourceType = ResourceType::Wood;
    std::string _placement;
    std::vector<Runtime::ScopedSubscription> _updates;
};

RUNTIME_TYPE_NAME(SpendAnyResourceMissionCondition, "Game.SpendAnyResourceMissionCondition")

// Decreases of the kind's resource whose placement is exactly the kind's.
class BaseSpendResourceMissionCondition : public MissionCondition {
public:
    // None: nothing counts now.
    virtual std::optional<Game::ResourceType> ResourceType() const = 0;
    virtual std::string Placement() const = 0;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updates.clear(); }

private:
    void OnResourceUpdated(Game::ResourceType type, int count, int previous,
                           const std::string& placement);

    std::vector<Runtime::ScopedSubscription> _updates;
};

// The live event's lottery keys spent in its lottery; nothing counts while no event runs.
class SpendValentineKeyMissionCondition final : public BaseSpendResourceMissionCondition {
public:
    std::optional<Game::ResourceType> ResourceType() const override;

    std::string Placement() const override { return "event_lottery"; }

    Engine::UI::RectTransform* GetCameraFocusUI() override;
};

RUNTIME_TYPE_NAME(SpendValentineKeyMissionCondition, "Game.SpendValentineKeyMissionCondition")

// Portal tokens spent on fast travel; the fast-travel map's tip is shown and the hero pointed at.
class TravelToLocationMissionCondition final : public BaseSpendResourceMissionCondition {
public:
    std::optional<Game::ResourceType> ResourceType() const override {
        return Game::ResourceType::PortalToken;
    }

    std::string Placement() const override { return "use_fast_travel"; }

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    Engine::UI::RectTransform* GetCameraFocusUI() override;
};

RUNTIME_TYPE_NAME(TravelToLocationMissionCondition, "Game.TravelToLocationMissionCondition")

// The amount of a set of resources held in the player's storages. A mission that ignores earlier
// progress counts only what left the storages (sold); any other follows the amount held, unless
// it keeps a cached state.
class SellResourceSetMissionCondition final : public MissionCondition {
public:
    const std::vector<Game::ResourceType>& ResourceTypes() const { return _resourceTypes; }

    template <class Self = SellResourceSetMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_resourceTypes", &Self::_resourceTypes)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updates.clear(); }

private:
    int Total() const;
    void Update() override;
    void OnResourceUpdated(Game::ResourceType type, int count, int previous,
                           const std::string& placement);

    std::vector<Game::ResourceType> _resourceTypes;
    int _total = 0;
    std::vector<Runtime::ScopedSubscription> _updates;
};

RUNTIME_TYPE_NAME(SellResourceSetMissionCondition, "Game.SellResourceSetMissionCondition")

// The conversions of these components' fields compile once, in
// spend_resource_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpendAnyResourceMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpendValentineKeyMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TravelToLocationMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SellResourceSetMissionCondition);

}  // namespace Game
