#include "missions/conditions/save_record_mission_conditions.h"

#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_data.h"
#include "settings/game_settings.h"
#include "settings/wild_island_settings.h"

namespace Game {

void ActionMissionCondition::OnInitialize() {
    const auto save = GameSaveData::Instance();
    if (!save) {
        return;
    }
    SetCurrentValue(save->IsMissionActionCompleted(_actionId) ? 1 : 0);
    _completed.Set(save, save->MissionActionCompleted, [this](const std::string& id) {
        if (id == _actionId) {
            SetCurrentValue(1);
        }
    });
}

void DefeatKrackenMissionCondition::OnInitialize() {
    const auto save = GameSaveData::Instance();
    if (!save) {
        return;
    }
    SetCurrentValue(save->KrackenWasDefeated() ? 1 : 0);
    _defeated.Set(save, save->OnKrackenWasDefeated, [this] { SetCurrentValue(1); });
}

void DrivePetMissionCondition::OnInitialize() {
    const auto save = GameSaveData::Instance();
    if (!save) {
        return;
    }
    if (save->FreePetWasGotten()) {
        SetCurrentValue(1);
        return;
    }
    _gotten.Set(save, save->FreePetGotten, [this] { SetCurrentValue(1); });
}

void ExploreIslandMissionCondition::OnInitialize() {
    const auto save = GameSaveData::Instance();
    if (!save) {
        return;
    }
    _visited.Set(save, save->IslandVisited, [this](const std::string&, bool) { Check(); });
    Check();
}

void ExploreIslandMissionCondition::Check() {
    if (const auto save = GameSaveData::Instance()) {
        SetCurrentValue(save->GetIslandWasVisitedValue(_islandId) ? 1 : 0);
    }
}

void FindPortalStoneMissionCondition::OnInitialize() {
    const auto save = GameSaveData::Instance();
    if (!save || WasPerformed()) {
        return;
    }
    Check();
    _found.Set(save, save->PortalStoneWasFound, [this](ResourceType) { Check(); });
}

void FindPortalStoneMissionCondition::Check() {
    const auto save = GameSaveData::Instance();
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
    const auto save = GameSaveData::Instance();
    if (!save) {
        return;
    }
    SetCurrentValue(save->MaxBathyscapheDepthLevelIndex());
    _changed.Set(save, save->MaxBathyscapheDepthLevelIndexChanged,
                 [this](std::int32_t level) { SetCurrentValue(level); });
}

void CollectBlueprintMissionCondition::OnInitialize() {
    const auto save = GameSaveData::Instance();
    if (!save || WasPerformed()) {
        return;
    }
    Check(_blueprint);
    _purchased.Set(save, save->BlueprintPurchased, [this](const std::string& id) { Check(id); });
}

void CollectBlueprintMissionCondition::Check(const std::string& id) {
    const auto save = GameSaveData::Instance();
    if (save && id == _blueprint) {
        SetCurrentValue(save->IsProductBlueprintPurchased(_blueprint) ? 1 : 0);
    }
}

Engine::Transform*
CollectBlueprintMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* building =
        GetCameraFocusByName(_isMuseumBlueprint ? "SettlementMuseum" : "SettlementResearchLab");
    return building != nullptr ? building : defaultTarget;
}

void CompleteIslandMissionCondition::OnInitialize() {
    const auto& islands = GameSettings::Get().IslandMapContainers();
    const auto save = GameSaveData::Instance();
    if (_islandNumber > 1 && static_cast<int>(islands.size()) >= _islandNumber && save) {
        const std::string& island =
            islands[static_cast<std::size_t>(_islandNumber - 1)].LevelName();
        if (save->WasIslandCompleted(island)) {
            SetCurrentValue(1);
        }
        return;
    }
    SetCurrentValue(1);
}

RUNTIME_RECORD_CONVERSIONS(ActionMissionCondition)
RUNTIME_RECORD_CONVERSIONS(DefeatKrackenMissionCondition)
RUNTIME_RECORD_CONVERSIONS(DrivePetMissionCondition)
RUNTIME_RECORD_CONVERSIONS(ExploreIslandMissionCondition)
RUNTIME_RECORD_CONVERSIONS(FindPortalStoneMissionCondition)
RUNTIME_RECORD_CONVERSIONS(BathyscapheDepthLevelMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectBlueprintMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CompleteIslandMissionCondition)

void RegisterSaveRecordMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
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
