#pragma once

// Missions that follow one upgrade level of the save (a building's, a worker's, the trident's,
// or a global one), a multi-stage building's stages, or the sales of an exchange point. The
// upgrade kinds show the level index + 1, so a record at level index 2 shows 3 at once; while
// the upgrade controller runs a timed upgrade of the pair, the mission's task card shows its
// timer.

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "missions/story/mission_condition.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/upgrade_type.h"

namespace Game {

class ExperienceArea;
class ProductionArea;
class MultyStageResourceReceiver;
class MultyStageUnlockableByResource;
class ResourceConverter;
class TimeContainer;

// The level of the upgrade (`_id`, `_upgradeType`); an empty id is a global upgrade, which the
// save marks as the tutorial's upgrade kind while the mission runs.
class DedicatedUpgradeMissionCondition : public MissionCondition {
public:
    // The record's level index set to target - 1 (its change moves the value).
    void ForceComplete() override;

    // The first upgrade control handler of the pair, else the default.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    const std::string& Id() const { return _id; }

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    template <class Self = DedicatedUpgradeMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<MissionCondition, Self>(),
            std::tuple{Field("_id", &Self::_id), Field("_upgradeType", &Self::_upgradeType)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

    // The first upgrade control handler of the pair in the island's list; none without one.
    Engine::Transform* UpgradeControlHandlerFocus() const;

private:
    void OnLevelChanged(int levelIndex);
    void ShowTimer(const TimeContainer& timer);
    void ClearTutorialUpgradeType();

    std::string _id;
    Game::UpgradeType _upgradeType = Game::UpgradeType::None;
    std::weak_ptr<ExperienceArea> _save;
    Runtime::ScopedSubscription _levelChanged;
    Runtime::ScopedSubscription _started;
    // This condition set the save's tutorial upgrade kind.
    bool _setTutorialType = false;
};

RUNTIME_TYPE_NAME(DedicatedUpgradeMissionCondition, "Game.DedicatedUpgradeMissionCondition")

// A dedicated factory's upgrade: the island link "UpgradeDedicatedFactory" when there is one.
class DedicatedFactoryUpgradeMissionCondition final : public DedicatedUpgradeMissionCondition {
public:
    static constexpr const char* UpgradeLink = "UpgradeDedicatedFactory";

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;
};

RUNTIME_TYPE_NAME(DedicatedFactoryUpgradeMissionCondition,
                  "Game.DedicatedFactoryUpgradeMissionCondition")

// A worker's upgrade: the settlement workers handler of the house `_id` is the default, which
// an upgrade control handler of the pair still beats.
class DedicatedWorkerUpgradeMissionCondition final : public DedicatedUpgradeMissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;
};

RUNTIME_TYPE_NAME(DedicatedWorkerUpgradeMissionCondition,
                  "Game.DedicatedWorkerUpgradeMissionCondition")

// An upgrade bought wherever it is offered: the camera looks for the factory's control handler
// (in the new factory mode), the upgrade screen of the kind's place, a handler offering it to
// its workers, the house, then the dedicated rule.
class GetUpgradeMissionCondition final : public DedicatedUpgradeMissionCondition {
public:
    static constexpr const char* HouseNameMask = "House";

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = GetUpgradeMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<DedicatedUpgradeMissionCondition, Self>(),
            std::tuple{Field("_forceHouseCameraFocus", &Self::_forceHouseCameraFocus),
                       Field("_customHouseName", &Self::_customHouseName)});
    }

private:
    bool _forceHouseCameraFocus = false;
    std::string _customHouseName;
};

RUNTIME_TYPE_NAME(GetUpgradeMissionCondition, "Game.GetUpgradeMissionCondition")

// The trident: target 1, the trident's global level index + 1; the tutorial upgrade kind while
// it runs.
class CollectTridentMissionCondition final : public MissionCondition {
protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    std::weak_ptr<ExperienceArea> _save;
    Runtime::ScopedSubscription _levelChanged;
};

RUNTIME_TYPE_NAME(CollectTridentMissionCondition, "Game.CollectTridentMissionCondition")

// The units of `_resourceType` sold at the first exchange point of the mission's link; without
// one it never moves.
class SellResourceMissionCondition final : public MissionCondition {
public:
    template <class Self = SellResourceMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_resourceType", &Self::_resourceType)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    ResourceType _resourceType = ResourceType::None;
    Engine::Ref<ResourceConverter> _resourceConverter;
    Runtime::ScopedSubscription _sold;
};

RUNTIME_TYPE_NAME(SellResourceMissionCondition, "Game.SellResourceMissionCondition")

// The stages of a multi-stage building: the save's purchases of `_purchaseId` at the start (the
// target reached then completes at once), then the stage each upgrade of the link's receiver
// `_receiverId` reports.
class UpgradeBigBuildingMissionCondition final : public MissionCondition {
public:
    // The receiver's camera target, else the default.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = UpgradeBigBuildingMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Field("_receiverId", &Self::_receiverId),
                                         Field("_purchaseId", &Self::_purchaseId)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _upgraded.Reset(); }

private:
    std::string _receiverId;
    std::string _purchaseId;
    Engine::Ref<MultyStageResourceReceiver> _receiver;
    Runtime::ScopedSubscription _upgraded;
};

RUNTIME_TYPE_NAME(UpgradeBigBuildingMissionCondition, "Game.UpgradeBigBuildingMissionCondition")

// A further upgrade of a gem mine: done once the sum of the gem mines' production, speed and
// capacity levels rises above its value at the start, or at once when every track of the
// settings is at its last level then.
class DiamondMinesLevelMissionCondition final : public MissionCondition {
public:
    static constexpr std::array<ResourceType, 4> kDiamondTypes{
        ResourceType::Sapphire, ResourceType::Emerald, ResourceType::Ruby, ResourceType::Crystal};
    static constexpr const char* kLibraryName = "SettlementLibrary";

    // The island's receiver "SettlementLibrary", else the default; none without an island.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    // The upgrades the settings offer over all gem mines: each track's length - 1.
    static int UpgradesTotal();

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    static int LevelSum(ProductionArea& save);
    void OnLevelChanged();

    int _currentTotal = 0;
    std::weak_ptr<ProductionArea> _save;
    std::vector<Runtime::ScopedSubscription> _watches;
};

RUNTIME_TYPE_NAME(DiamondMinesLevelMissionCondition, "Game.DiamondMinesLevelMissionCondition")

// The conversions of these components' fields compile once, in upgrade_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DedicatedUpgradeMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DedicatedUpgradeMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DedicatedFactoryUpgradeMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DedicatedFactoryUpgradeMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DedicatedWorkerUpgradeMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DedicatedWorkerUpgradeMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GetUpgradeMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GetUpgradeMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectTridentMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(CollectTridentMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DiamondMinesLevelMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DiamondMinesLevelMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SellResourceMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SellResourceMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeBigBuildingMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradeBigBuildingMissionCondition);

}  // namespace Game
