#pragma once

// Missions done at once when a saved flag or an event of the save says so: the princess escaped,
// the island's flag named, a home product placed or bought, a home-store place bought. The mine
// grades mission has no source: it completes only when forced or from its cached value.

#include <string>
#include <tuple>
#include <vector>

#include "missions/conditions/save_record_mission_conditions.h"

namespace Game {

// The default focus; without one, the link's first preview object.
class RescuePrincessMissionCondition final : public MissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _escaped.Reset(); }

private:
    void Check();

    Runtime::ScopedSubscription _escaped;
};

RUNTIME_TYPE_NAME(RescuePrincessMissionCondition, "Game.RescuePrincessMissionCondition")

// Done once the island-name screen was shown; points at the flag.
class IslandNameFlagMissionCondition final : public MissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _shown.Reset(); }

private:
    Runtime::ScopedSubscription _shown;
};

RUNTIME_TYPE_NAME(IslandNameFlagMissionCondition, "Game.IslandNameFlagMissionCondition")

// Without a product id any later placement completes; with one, a product the settings do not
// price counts as placed, else it must stand in one of the home's rooms.
class PlaceHomeProductMissionCondition final : public MissionCondition {
public:
    // Bound by the scene data.
    void PerformCondition() { SetCurrentValue(1); }

    template <class Self = PlaceHomeProductMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_productId", &Self::_productId)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _placed.Reset(); }

private:
    void Check(bool initial);

    std::string _productId;
    Runtime::ScopedSubscription _placed;
};

RUNTIME_TYPE_NAME(PlaceHomeProductMissionCondition, "Game.PlaceHomeProductMissionCondition")

// As the place kind, for purchases; while it runs, bought home products pay their experience as
// the mission's tutorial experience.
class PurchaseHomeProductMissionCondition final : public MissionCondition {
public:
    void PerformCondition() { SetCurrentValue(1); }

    template <class Self = PurchaseHomeProductMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_productId", &Self::_productId)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void Check(bool initial);

    std::string _productId;
    Runtime::ScopedSubscription _purchased;
};

RUNTIME_TYPE_NAME(PurchaseHomeProductMissionCondition, "Game.PurchaseHomeProductMissionCondition")

// Checked at the start only: no product ids, or any of them bought.
class PurchaseHomeStorePlaceMissionCondition final : public MissionCondition {
public:
    void PerformCondition() { SetCurrentValue(1); }

    template <class Self = PurchaseHomeStorePlaceMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_productIds", &Self::_productIds)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override {}

private:
    std::vector<std::string> _productIds;
};

RUNTIME_TYPE_NAME(PurchaseHomeStorePlaceMissionCondition,
                  "Game.PurchaseHomeStorePlaceMissionCondition")

// Done once the rescue set of the mission's id frees its settler.
class RescueNPCMissionCondition final : public MissionCondition {
protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _completed.Reset(); }

private:
    Runtime::ScopedSubscription _completed;
};

RUNTIME_TYPE_NAME(RescueNPCMissionCondition, "Game.RescueNPCMissionCondition")

class SetResourceMinesGradesLevelMissionCondition final : public MissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    // Nothing reports to it.
    void OnInitialize() override {}

    void OnDeInitialize() override {}
};

RUNTIME_TYPE_NAME(SetResourceMinesGradesLevelMissionCondition,
                  "Game.SetResourceMinesGradesLevelMissionCondition")

// The conversions of these components' fields compile once, in flag_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RescuePrincessMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandNameFlagMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlaceHomeProductMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PurchaseHomeProductMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PurchaseHomeStorePlaceMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SetResourceMinesGradesLevelMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RescueNPCMissionCondition);

}  // namespace Game
