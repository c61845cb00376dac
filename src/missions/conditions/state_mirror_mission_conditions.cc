/*
 * Turns quantities held in the save into mission progress. On start a condition looks up its save
 * area and binds nothing if that is absent; otherwise it subscribes to the save's event, often
 * after reading the present quantity. The handlers capture `this`, so a subscription must end no
 * later than its condition. Where forced completion is overridden here, it writes the save and
 * leaves the value to the event handler. The camera methods only pick what to point at and do not
 * touch progress.
 */
#include "missions/conditions/state_mirror_mission_conditions.h"

#include <algorithm>

#include "missions/guidance/mission_target.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "resources/equipment_item.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/home_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/trade_port_area.h"
#include "settings/farm_settings.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void UpgradePlayerLevelMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ExperienceArea>();
    if (!save) {
        return;
    }
    SetCurrentValue(save->PlayerXPLevel());
    _updated = save->PlayerLevelUpdated.Subscribe([this](int level) { SetCurrentValue(level); });
}

Engine::Transform* UpgradePlayerLevelMissionCondition::GetCameraFocus(Engine::Transform*) {
    return MissionTarget::HubPortalGate(false);
}

std::int32_t BaseArenaLevelMissionCondition::LevelIndex(const CavesArea& caves) const {
    return _special ? caves.SpecialArenaLevelIndex() : caves.ArenaLevelIndex();
}

void BaseArenaLevelMissionCondition::SetLevelIndex(CavesArea& caves, std::int32_t value) const {
    if (_special) {
        caves.SetSpecialArenaLevelIndex(value);
    } else {
        caves.SetArenaLevelIndex(value);
    }
}

void BaseArenaLevelMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<CavesArea>();
    if (!save) {
        return;
    }
    // With a cached state the value is left as it stands, so earlier levels do not count: at index
    // 2 a mirrored mission starts at 2, a fresh cached one at 0.
    if (!UseCachedState()) {
        SetCurrentValue(LevelIndex(*save));
    }
    _completed =
        (_special ? save->SpecialArenaCompleted : save->SimpleArenaCompleted).Subscribe([this] {
            // The cached branch counts events, not the distance the index moved: a jump from 2 to
            // 7 adds 1. The other branch reads the index again and gives 7.
            if (UseCachedState()) {
                SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1));
            } else if (const auto current = CurrentSaveArea<CavesArea>()) {
                SetCurrentValue(LevelIndex(*current));
            }
        });
}

void BaseArenaLevelMissionCondition::ForceComplete() {
    const auto save = CurrentSaveArea<CavesArea>();
    if (!save) {
        return;
    }
    // Index 2 and target 3 give 5 with a cached state, and the single event moves the value by 1.
    // Without one the index becomes 3, even if it stood higher, and the handler reads 3 back.
    SetLevelIndex(*save, UseCachedState() ? Runtime::SafePlus(LevelIndex(*save), TargetValue())
                                          : TargetValue());
}

Engine::Transform*
BaseArenaLevelMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* gate = MissionTarget::HubPortalGate(_special);
    return gate != nullptr ? gate : defaultTarget;
}

void PurchaseAnimalMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ProductionArea>();
    if (!save) {
        return;
    }
    // Equality counts: with a capacity of 6, a target of 6 takes this branch and a target of 5
    // does not. The count is written afterwards, so with one animal the value then reads 1.
    if (TargetValue() >= GameSettings::Get().GetFarmSettings().GetMaxAnimalCount(_farmProductId)) {
        ForceComplete();
    }
    SetCurrentValue(save->GetAnimalCount(_farmProductId));
    _updated =
        save->AnimalCountUpdated.Subscribe([this](const std::string& farmId, std::int32_t count) {
            if (farmId == _farmProductId) {
                SetCurrentValue(count);
            }
        });
}

Engine::Transform*
PurchaseAnimalMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    // The flag is raised only on success, so a farm that was not found is searched for again at
    // the next call.
    if (!_farmLooked) {
        _farm = GetCameraFocusByName(_farmProductId);
        _farmLooked = _farm != nullptr;
    }
    return _farm != nullptr ? _farm : defaultTarget;
}

void UpgradeEquipmentMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (!save) {
        return;
    }
    // The item is not looked at, so its kind and level play no part. No starting value is read
    // either, so upgrades made before the start do not count.
    _upgraded = save->EquipmentWasUpgraded.Subscribe(
        [this](const std::shared_ptr<EquipmentItem>&) { ForceComplete(); });
}

Engine::Transform*
UpgradeEquipmentMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* armory = GetCameraFocusByName("Armory");
    return armory != nullptr ? armory : defaultTarget;
}

void UpgradeLevelEquipmentMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (!save) {
        return;
    }
    // A virtual call, so the derived kind can replace the starting read and still share this
    // subscription. It comes first so that the first upgrade is compared with the best level
    // already reached.
    CheckInventoryMaxUpgradeLevel();
    _upgraded =
        save->EquipmentWasUpgraded.Subscribe([this](const std::shared_ptr<EquipmentItem>& item) {
            if (item != nullptr) {
                OnEquipmentWasUpgraded(*item);
            }
        });
}

void UpgradeLevelEquipmentMissionCondition::CheckInventoryMaxUpgradeLevel() {
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        SetCurrentValue(std::min(TargetValue(), save->GetInventoryMaxUpgradeLevel()));
    }
}

void UpgradeLevelEquipmentMissionCondition::OnEquipmentWasUpgraded(
    const EquipmentItem& upgradedItem) {
    TakeItemLevel(upgradedItem);
}

void UpgradeLevelEquipmentMissionCondition::TakeItemLevel(const EquipmentItem& item) {
    const int level = GameSettings::Get().InventorySettingsData().GetItemLevel(item);
    // A weaker item cannot lower progress. With target 5 and value 3, level 2 changes nothing,
    // level 4 gives 4 and level 7 gives 5.
    if (level >= CurrentValue()) {
        SetCurrentValue(std::min(level, TargetValue()));
    }
}

Engine::UI::RectTransform* UpgradeLevelEquipmentMissionCondition::GetCameraFocusUI() {
    return MissionServices::Current().GameSessionCanvas(GameSessionCanvasKind::HeroButton);
}

void UpgradeLevelEquipmentTypesMissionCondition::CheckInventoryMaxUpgradeLevel() {
    // Levels reached earlier give no head start in this mode; progress comes only from the
    // counting in OnEquipmentWasUpgraded.
    if (IgnorePreviousReachedTarget()) {
        return;
    }
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        SetCurrentValue(std::min(TargetValue(), save->GetInventoryMaxUpgradeLevel(_types)));
    }
}

void UpgradeLevelEquipmentTypesMissionCondition::OnEquipmentWasUpgraded(
    const EquipmentItem& upgradedItem) {
    // Must test the same flag as CheckInventoryMaxUpgradeLevel, or a count of upgrades would be
    // added to an item level.
    if (IgnorePreviousReachedTarget()) {
        SetCurrentValue(Runtime::SafePlus(CurrentValue(), 1));
        return;
    }
    if (std::ranges::find(_types, GameSettings::Get().GetEquipmentType(upgradedItem.Id()))
        != _types.end()) {
        TakeItemLevel(upgradedItem);
    }
}

void UpgradeHomeMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<HomeArea>();
    if (!save) {
        return;
    }
    Check();
    _updated = save->HomeXPUpdated.Subscribe([this](int) { Check(); });
}

void UpgradeHomeMissionCondition::Check() {
    const auto save = CurrentSaveArea<HomeArea>();
    // The value is a done mark, not the level: with `_upgradeToLevel` 3, level 2 writes nothing
    // and level 3 or above writes 1.
    if (save && save->HomeXPLevel() >= _upgradeToLevel) {
        SetCurrentValue(1);
    }
}

Engine::Transform* UpgradeHomeMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* home = GetCameraFocusByName("Home");
    return home != nullptr ? home : defaultTarget;
}

void UpgradeAnyDedicatedFactoryMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<PurchasesArea>();
    if (!save || _initialized) {
        return;
    }
    _initialized = true;
    // A weak reference tells later whether the raw container pointers still belong to a living
    // save, without keeping that save alive.
    _save = CurrentSave();
    int highest = 0;
    for (const auto& factory : GameSettings::Get().DedicatedFactories()) {
        // The type matters only during this loop, so it has to be set before the start; a later
        // SetUpgradeType does not rebind anything.
        if (factory.UpgradeType() != _upgradeType) {
            continue;
        }
        UpgradeLevelContainer& container =
            save->GetUpgradeLevelContainer(factory.RecieverId(), _upgradeType);
        highest = std::max(highest, static_cast<int>(container.LevelIndex()));
        // The handler ignores the new level and jumps to the target: with target 5, a factory
        // going from 1 to 2 gives 5. Calls with `changed` false are passed over.
        _containers.emplace_back(
            &container, container.SubscribeLevelChanged([this](std::int32_t, bool changed) {
                if (changed) {
                    SetCurrentValue(TargetValue());
                }
            }));
    }
    // Written after the loop, so it overrides anything a handler set while subscribing. Without a
    // matching factory it is 0.
    SetCurrentValue(highest);
}

void UpgradeAnyDedicatedFactoryMissionCondition::OnDeInitialize() {
    // Dropping the pairs ends their subscriptions together with the raw pointers, and lowering the
    // flag lets the next start bind afresh.
    _containers.clear();
    _save.reset();
    _initialized = false;
}

void UpgradeAnyDedicatedFactoryMissionCondition::ForceComplete() {
    // The expiry check must come before the pointer is used, as the container may be gone with its
    // save.
    if (!_containers.empty() && !_save.expired()) {
        _containers.front().first->SetLevelIndex(TargetValue());
    }
}

Engine::Transform*
UpgradeAnyDedicatedFactoryMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* link = MissionTarget::TryGetLink(UpgradeLink);
    return link != nullptr ? link : defaultTarget;
}

void UpgradeTradePortProductionMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<TradePortArea>();
    if (!save) {
        return;
    }
    // The flag is raised after subscribing, so a handler call made during the subscription itself
    // would take the direct path in OnLevelChanged, without the waits.
    _levelChanged = save->PortProduction().SubscribeLevelChanged(
        [this](std::int32_t levelIndex, bool) { OnLevelChanged(levelIndex); });
    _initialized = true;
}

void UpgradeTradePortProductionMissionCondition::OnDeInitialize() {
    _levelChanged.Reset();
    _initialized = false;
}

void UpgradeTradePortProductionMissionCondition::OnLevelChanged(std::int32_t levelIndex) {
    // Only an exact match waits. With target 2, levels 1 and 3 are both written at once, while
    // level 2 leaves the old value standing until the routine ends.
    if (_initialized && levelIndex == TargetValue()) {
        StartRoutine(CompleteAfterWaits(levelIndex));
        return;
    }
    SetCurrentValue(levelIndex);
}

Engine::Routine
UpgradeTradePortProductionMissionCondition::CompleteAfterWaits(std::int32_t levelIndex) {
    // The waits run in order, so the camera is not looked at until the report was shown. Each
    // check looks its object up again and holds nothing between frames; an absent save or camera
    // just prolongs the wait.
    co_yield Engine::WaitForSeconds{_delay};
    co_yield Engine::WaitUntil{[] {
        const auto save = CurrentSaveArea<TradePortArea>();
        return save && save->TradePortInfoWasShown();
    }};
    co_yield Engine::WaitUntil{[] {
        const auto camera = GameplayCamera::Instance();
        return camera && camera->HasTarget();
    }};
    SetCurrentValue(levelIndex);
}

void UpgradeTradePortProductionMissionCondition::ForceComplete() {
    if (const auto save = CurrentSaveArea<TradePortArea>()) {
        save->PortProduction().SetLevelIndex(TargetValue());
    }
}

Engine::Transform*
UpgradeTradePortProductionMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* link = MissionTarget::TryGetLink(UpgradeLink);
    return link != nullptr ? link : defaultTarget;
}

// These pair with the ELSEWHERE lines in the header, so a new concrete kind needs both macros here
// and a registration below. The arena base has none, as its protected constructor leaves it to
// derived kinds.
RUNTIME_RECORD_CONVERSIONS(UpgradePlayerLevelMissionCondition)
ENGINE_COMPONENT_TYPE(UpgradePlayerLevelMissionCondition)
RUNTIME_RECORD_CONVERSIONS(SpecialArenaLevelMissionCondition)
ENGINE_COMPONENT_TYPE(SpecialArenaLevelMissionCondition)
RUNTIME_RECORD_CONVERSIONS(PurchaseAnimalMissionCondition)
ENGINE_COMPONENT_TYPE(PurchaseAnimalMissionCondition)
RUNTIME_RECORD_CONVERSIONS(UpgradeEquipmentMissionCondition)
ENGINE_COMPONENT_TYPE(UpgradeEquipmentMissionCondition)
RUNTIME_RECORD_CONVERSIONS(UpgradeLevelEquipmentMissionCondition)
ENGINE_COMPONENT_TYPE(UpgradeLevelEquipmentMissionCondition)
RUNTIME_RECORD_CONVERSIONS(UpgradeLevelEquipmentTypesMissionCondition)
ENGINE_COMPONENT_TYPE(UpgradeLevelEquipmentTypesMissionCondition)
RUNTIME_RECORD_CONVERSIONS(UpgradeHomeMissionCondition)
ENGINE_COMPONENT_TYPE(UpgradeHomeMissionCondition)
RUNTIME_RECORD_CONVERSIONS(UpgradeAnyDedicatedFactoryMissionCondition)
ENGINE_COMPONENT_TYPE(UpgradeAnyDedicatedFactoryMissionCondition)
RUNTIME_RECORD_CONVERSIONS(UpgradeTradePortProductionMissionCondition)
ENGINE_COMPONENT_TYPE(UpgradeTradePortProductionMissionCondition)

void RegisterStateMirrorMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UpgradePlayerLevelMissionCondition>();
    ComponentTypes::Register<SpecialArenaLevelMissionCondition>();
    ComponentTypes::Register<PurchaseAnimalMissionCondition>();
    ComponentTypes::Register<UpgradeEquipmentMissionCondition>();
    ComponentTypes::Register<UpgradeLevelEquipmentMissionCondition>();
    ComponentTypes::Register<UpgradeLevelEquipmentTypesMissionCondition>();
    ComponentTypes::Register<UpgradeHomeMissionCondition>();
    ComponentTypes::Register<UpgradeAnyDedicatedFactoryMissionCondition>();
    ComponentTypes::Register<UpgradeTradePortProductionMissionCondition>();
}

}  // namespace Game
