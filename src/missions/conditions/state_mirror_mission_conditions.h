#pragma once

// Missions whose value is a quantity the save keeps: the player's level, the special arena's
// level, a farm's animals, equipment levels, the home's level, dedicated factory and trade-port
// production levels. Each reads the quantity again at every start and follows the save's event
// that changes it.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "missions/conditions/save_record_mission_conditions.h"
#include "platform/engine/routine.h"
#include "resources/equipment_types.h"
#include "save/caves_area.h"
#include "settings/upgrade_type.h"

namespace Game {

class EquipmentItem;
class GameSaveData;
class UpgradeLevelContainer;

class UpgradePlayerLevelMissionCondition final : public MissionCondition {
public:
    // The hub's portal gate, whatever the default.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updated.Reset(); }

private:
    Runtime::ScopedSubscription _updated;
};

RUNTIME_TYPE_NAME(UpgradePlayerLevelMissionCondition, "Game.UpgradePlayerLevelMissionCondition")

// The arena kinds, over one arena level index of the save and its event: without a cached state
// the value is the index; with one, each completed arena level adds one.
class BaseArenaLevelMissionCondition : public MissionCondition {
public:
    // Writes the save's index (which raises its event) instead of the value: moved by the target
    // with a cached state, the target without.
    void ForceComplete() override;

    // The hub's portal gate (the special one for the special arena), else the default.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    // `special`: the special arena's index and event, else the plain arena's.
    explicit BaseArenaLevelMissionCondition(bool special) : _special(special) {}

    void OnInitialize() override;

    void OnDeInitialize() override { _completed.Reset(); }

private:
    std::int32_t LevelIndex(const CavesArea& caves) const;
    void SetLevelIndex(CavesArea& caves, std::int32_t value) const;

    bool _special;
    Runtime::ScopedSubscription _completed;
};

class SpecialArenaLevelMissionCondition final : public BaseArenaLevelMissionCondition {
public:
    SpecialArenaLevelMissionCondition() : BaseArenaLevelMissionCondition(true) {}
};

RUNTIME_TYPE_NAME(SpecialArenaLevelMissionCondition, "Game.SpecialArenaLevelMissionCondition")

// The animals of one farm; a target not below the farm's capacity completes at once.
class PurchaseAnimalMissionCondition final : public MissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = PurchaseAnimalMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_farmProductId", &Self::_farmProductId)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updated.Reset(); }

private:
    std::string _farmProductId;
    // Looked up once.
    Engine::Transform* _farm = nullptr;
    bool _farmLooked = false;
    Runtime::ScopedSubscription _updated;
};

RUNTIME_TYPE_NAME(PurchaseAnimalMissionCondition, "Game.PurchaseAnimalMissionCondition")

// Any equipment upgrade completes; points at the armory.
class UpgradeEquipmentMissionCondition final : public MissionCondition {
public:
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _upgraded.Reset(); }

private:
    Runtime::ScopedSubscription _upgraded;
};

RUNTIME_TYPE_NAME(UpgradeEquipmentMissionCondition, "Game.UpgradeEquipmentMissionCondition")

// The highest equipment level (at most the target); the HUD's hero button is pointed at.
class UpgradeLevelEquipmentMissionCondition : public MissionCondition {
public:
    Engine::UI::RectTransform* GetCameraFocusUI() override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _upgraded.Reset(); }

    virtual void OnEquipmentWasUpgraded(const EquipmentItem& upgradedItem);
    virtual void CheckInventoryMaxUpgradeLevel();

    // The value follows an item that reached at least the present value, up to the target.
    void TakeItemLevel(const EquipmentItem& item);

private:
    Runtime::ScopedSubscription _upgraded;
};

RUNTIME_TYPE_NAME(UpgradeLevelEquipmentMissionCondition,
                  "Game.UpgradeLevelEquipmentMissionCondition")

// Only the listed equipment kinds; a mission that ignores earlier progress counts every upgrade
// of any kind instead.
class UpgradeLevelEquipmentTypesMissionCondition final
    : public UpgradeLevelEquipmentMissionCondition {
public:
    template <class Self = UpgradeLevelEquipmentTypesMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_types", &Self::_types)});
    }

protected:
    void OnEquipmentWasUpgraded(const EquipmentItem& upgradedItem) override;
    void CheckInventoryMaxUpgradeLevel() override;

private:
    std::vector<EquipmentItemType> _types;
};

RUNTIME_TYPE_NAME(UpgradeLevelEquipmentTypesMissionCondition,
                  "Game.UpgradeLevelEquipmentTypesMissionCondition")

// Performed once the home's level reaches `_upgradeToLevel`, which the card shows.
class UpgradeHomeMissionCondition final : public MissionCondition {
public:
    static constexpr const char* UpgradeHomeMissionMask = "UpgradeHome";

    int DescriptionTargetValue() const override { return _upgradeToLevel; }

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = UpgradeHomeMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<MissionCondition, Self>(),
            std::tuple{Runtime::Field("_upgradeToLevel", &Self::_upgradeToLevel)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updated.Reset(); }

private:
    void Check();

    int _upgradeToLevel = 1;
    Runtime::ScopedSubscription _updated;
};

RUNTIME_TYPE_NAME(UpgradeHomeMissionCondition, "Game.UpgradeHomeMissionCondition")

// The levels of every dedicated factory of `UpgradeType` (the quest sets it): the highest at the
// start, then any change completes. A second start before a stop binds nothing more.
class UpgradeAnyDedicatedFactoryMissionCondition final : public MissionCondition {
public:
    static constexpr const char* UpgradeLink = "UpgradeDedicatedFactory";

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    void SetUpgradeType(Game::UpgradeType type) { _upgradeType = type; }

    // The first factory's level set to the target; nothing without factories.
    void ForceComplete() override;

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    Game::UpgradeType _upgradeType = Game::UpgradeType::PlayerPower;
    // The save's containers, held while that save lives.
    std::vector<std::pair<UpgradeLevelContainer*, Runtime::ScopedSubscription>> _containers;
    std::weak_ptr<GameSaveData> _save;
    bool _initialized = false;
};

RUNTIME_TYPE_NAME(UpgradeAnyDedicatedFactoryMissionCondition,
                  "Game.UpgradeAnyDedicatedFactoryMissionCondition")

// The trade port's production level index. Reaching the target is held back until `_delay`
// seconds of game time passed, the trade port showed its own level change and the camera
// follows a target again, so the completion does not cut into those.
class UpgradeTradePortProductionMissionCondition final : public MissionCondition {
public:
    static constexpr const char* UpgradeLink = "UpgradeTradePort";

    // Writes the target into the production level; the change then takes the road above.
    void ForceComplete() override;

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = UpgradeTradePortProductionMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_delay", &Self::_delay)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void OnLevelChanged(std::int32_t levelIndex);
    Engine::Routine CompleteAfterWaits(std::int32_t levelIndex);

    float _delay = 1.0F;
    bool _initialized = false;
    Runtime::ScopedSubscription _levelChanged;
};

RUNTIME_TYPE_NAME(UpgradeTradePortProductionMissionCondition,
                  "Game.UpgradeTradePortProductionMissionCondition")

// The conversions of these components' fields compile once, in state_mirror_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradePlayerLevelMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradePlayerLevelMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpecialArenaLevelMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SpecialArenaLevelMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PurchaseAnimalMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PurchaseAnimalMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeEquipmentMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradeEquipmentMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeLevelEquipmentMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradeLevelEquipmentMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeLevelEquipmentTypesMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradeLevelEquipmentTypesMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeHomeMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradeHomeMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeAnyDedicatedFactoryMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradeAnyDedicatedFactoryMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeTradePortProductionMissionCondition);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradeTradePortProductionMissionCondition);

}  // namespace Game
