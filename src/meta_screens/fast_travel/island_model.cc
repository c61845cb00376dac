/*
 * Finds the running live event and gives an island model its display name and selection state.
 */
#include "meta_screens/fast_travel/island_model.h"

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

std::shared_ptr<IGameEventsController> RunningGameEvents() {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    std::shared_ptr<IGameEventsController> events =
        manager ? manager->GameEventsController() : nullptr;
    // A controller with no active event counts as none, so callers need only a null check.
    return events && events->IsEventActive() ? events : nullptr;
}

std::string IslandModel::IslandName() const {
    if (IsEventIsland()) {
        return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
            _connectedGameEvent + "_islandname_key");
    }
    // Without a save area the raw level name stands in.
    const auto islands = CurrentSaveArea<IslandsArea>();
    return islands ? islands->GetIslandName(_levelName) : _levelName;
}

void IslandModel::UpdateSelectionState(const std::string& activeLevel) {
    // Set before raising, so listeners that read IsSelected see the new value.
    _isSelected = activeLevel == _levelName;
    SelectionChanged.Raise();
}

}  // namespace Game
