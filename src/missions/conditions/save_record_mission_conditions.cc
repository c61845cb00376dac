/*
 * Ties mission progress to facts recorded in the player's save. On initialization a condition
 * fetches its save area, copies the recorded fact into its current value and, except for the
 * completed-island kind, listens for the event that can change it. Without that area the
 * event-driven kinds return early and leave their value as it was. The callbacks capture `this`,
 * so their subscriptions live in scoped members that OnDeInitialize resets.
 */
#include "missions/conditions/save_record_mission_conditions.h"

#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/lottery_and_medals_area.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/wild_island_settings.h"

namespace Game {

void ActionMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return;
    }
    // The event reports only completions from now on, so an action recorded before the mission
    // started has to be read here: with "EnterToHub" already saved, the value is 1 at once.
    SetCurrentValue(save->IsMissionActionCompleted(_actionId) ? 1 : 0);
    _completed = save->MissionActionCompleted.Subscribe([this](const std::string& id) {
        // The event fires for other actions too; without this test "UseSpecialGlyph" would
        // complete a mission waiting for "EnterToHub".
        if (id == _actionId) {
            SetCurrentValue(1);
        }
    });
}

void DefeatKrackenMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ProductionArea>();
    if (!save) {
        return;
    }
    SetCurrentValue(save->KrackenWasDefeated() ? 1 : 0);
    _defeated = save->OnKrackenWasDefeated.Subscribe([this] { SetCurrentValue(1); });
}

void DrivePetMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    if (!save) {
        return;
    }
    // A pet received earlier already gives the final value, so no subscription is made.
    if (save->FreePetWasGotten()) {
        SetCurrentValue(1);
        return;
    }
    _gotten = save->FreePetGotten.Subscribe([this] { SetCurrentValue(1); });
}

void ExploreIslandMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<IslandsArea>();
    if (!save) {
        return;
    }
    // The signal comes from IslandsArea, but Check reads the fact from LocationArea. The event's
    // arguments are ignored because Check looks up its own `_islandId`.
    _visited = save->IslandVisited.Subscribe([this](const std::string&, bool) { Check(); });
    Check();
}

// Writes 0 as well as 1, so the value follows the save in both directions; without a LocationArea
// it stays unchanged.
void ExploreIslandMissionCondition::Check() {
    if (const auto save = CurrentSaveArea<LocationArea>()) {
        SetCurrentValue(save->GetIslandWasVisitedValue(_islandId) ? 1 : 0);
    }
}

void FindPortalStoneMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ProductionArea>();
    // A condition already performed needs neither the check nor the subscription.
    if (!save || WasPerformed()) {
        return;
    }
    Check();
    _found = save->PortalStoneWasFound.Subscribe([this](ResourceType) { Check(); });
}

// Only raises the value: a stone not yet found leaves it alone instead of writing 0. Each stone
// has its own flag in the save, so finding the green one does not complete a mission for the red
// one.
void FindPortalStoneMissionCondition::Check() {
    const auto save = CurrentSaveArea<ProductionArea>();
    if (!save) {
        return;
    }
    bool found = false;
    switch (_portalStoneType) {
    case ResourceType::PortalStoneRed:
        found = save->RedPortalStoneWasFound();
        break;
    case ResourceType::PortalStoneGreen:
        found = save->GreenPortalStoneWasFound();
        break;
    case ResourceType::PortalStoneBlue:
        found = save->BluePortalStoneWasFound();
        break;
    default:
        break;
    }
    if (found) {
        SetCurrentValue(1);
    }
}

void BathyscapheDepthLevelMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<LotteryAndMedalsArea>();
    if (!save) {
        return;
    }
    // The value is the index itself, not a 0/1 flag. With a target of 3, a saved index of 1 starts
    // the mission at 1, and reaching 2 still leaves it short.
    SetCurrentValue(save->MaxBathyscapheDepthLevelIndex());
    _changed = save->MaxBathyscapheDepthLevelIndexChanged.Subscribe(
        [this](std::int32_t level) { SetCurrentValue(level); });
}

void CollectBlueprintMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<PurchasesArea>();
    if (!save || WasPerformed()) {
        return;
    }
    // Passing the condition's own id gets past the id filter in Check, so one method serves both
    // the start and the event.
    Check(_blueprint);
    _purchased = save->BlueprintPurchased.Subscribe([this](const std::string& id) { Check(id); });
}

// Purchases of other blueprints are dropped by the id test; for its own, the save is asked again,
// so the value reflects what is recorded there.
void CollectBlueprintMissionCondition::Check(const std::string& id) {
    const auto save = CurrentSaveArea<PurchasesArea>();
    if (save && id == _blueprint) {
        SetCurrentValue(save->IsProductBlueprintPurchased(_blueprint) ? 1 : 0);
    }
}

Engine::Transform*
CollectBlueprintMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    // The flag picks the building by name; when the lookup gives null, the caller's default target
    // is used.
    Engine::Transform* building =
        GetCameraFocusByName(_isMuseumBlueprint ? "SettlementMuseum" : "SettlementResearchLab");
    return building != nullptr ? building : defaultTarget;
}

void CompleteIslandMissionCondition::OnInitialize() {
    const auto& islands = GameSettings::Get().IslandMapContainers();
    const auto save = CurrentSaveArea<IslandsArea>();
    // `_islandNumber` counts from 1 and the list from 0: number 2 reads islands[1], and a number
    // equal to the size reads the last entry. These bounds keep the index valid.
    if (_islandNumber > 1 && static_cast<int>(islands.size()) >= _islandNumber && save) {
        const std::string& island =
            islands[static_cast<std::size_t>(_islandNumber - 1)].LevelName();
        // An island not completed yet leaves the value alone. No event is watched here;
        // PerformCondition is this class's other way to set 1.
        if (save->WasIslandCompleted(island)) {
            SetCurrentValue(1);
        }
        return;
    }
    // Reached for numbers of 1 or less, numbers beyond the list, and when there is no save area.
    SetCurrentValue(1);
}

RUNTIME_RECORD_CONVERSIONS(ActionMissionCondition)
ENGINE_COMPONENT_TYPE(ActionMissionCondition)
RUNTIME_RECORD_CONVERSIONS(DefeatKrackenMissionCondition)
ENGINE_COMPONENT_TYPE(DefeatKrackenMissionCondition)
RUNTIME_RECORD_CONVERSIONS(DrivePetMissionCondition)
ENGINE_COMPONENT_TYPE(DrivePetMissionCondition)
RUNTIME_RECORD_CONVERSIONS(ExploreIslandMissionCondition)
ENGINE_COMPONENT_TYPE(ExploreIslandMissionCondition)
RUNTIME_RECORD_CONVERSIONS(FindPortalStoneMissionCondition)
ENGINE_COMPONENT_TYPE(FindPortalStoneMissionCondition)
RUNTIME_RECORD_CONVERSIONS(BathyscapheDepthLevelMissionCondition)
ENGINE_COMPONENT_TYPE(BathyscapheDepthLevelMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectBlueprintMissionCondition)
ENGINE_COMPONENT_TYPE(CollectBlueprintMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CompleteIslandMissionCondition)
ENGINE_COMPONENT_TYPE(CompleteIslandMissionCondition)

void RegisterSaveRecordMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    // A new condition kind in this group needs a line here as well as its pair of macros above.
    ComponentTypes::Register<ActionMissionCondition>();
    ComponentTypes::Register<DefeatKrackenMissionCondition>();
    ComponentTypes::Register<DrivePetMissionCondition>();
    ComponentTypes::Register<ExploreIslandMissionCondition>();
    ComponentTypes::Register<FindPortalStoneMissionCondition>();
    ComponentTypes::Register<BathyscapheDepthLevelMissionCondition>();
    ComponentTypes::Register<CollectBlueprintMissionCondition>();
    ComponentTypes::Register<CompleteIslandMissionCondition>();
}

}  // namespace Game
