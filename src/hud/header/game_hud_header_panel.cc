/*
 * Starts the header's parts and keeps its level flag and its place in the sorting order up to
 * date. DeferredAwake and ForceInitialize both lead to StartParts, which finds the flag, starts
 * the progress bar and the counters, and then fills the flag from the save and the settings. Parts
 * that are absent are skipped, so a panel may carry just some of them.
 */
#include "hud/header/game_hud_header_panel.h"

#include <algorithm>
#include <memory>

#include "hud/header/level_progress_bar.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas.h"
#include "platform/runtime/data_value.h"
#include "production/header_resource_counters_controller.h"
#include "save/currency.h"
#include "save/current_save.h"
#include "save/flag_data_container.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"

namespace Game {

void GameHudHeaderPanel::SetParts(Parts parts) {
    _initializeOnAwake = parts.initializeOnAwake;
    _levelProgressBar = std::move(parts.levelProgressBar);
    _headerResourceCountersController = std::move(parts.counters);
    _locationName = std::move(parts.locationName);
    _childCanvas = std::move(parts.childCanvas);
    _defaultSorting = parts.defaultSorting;
    _onTopSorting = parts.onTopSorting;
}

// With `_initializeOnAwake` off nothing starts here, and the panel waits for ForceInitialize.
void GameHudHeaderPanel::DeferredAwake() {
    if (_initializeOnAwake) {
        StartParts();
    }
}

void GameHudHeaderPanel::StartParts() {
    FindLevelFlag();
    // Both act once, whoever starts them first.
    if (_levelProgressBar) {
        _levelProgressBar->Init();
    }
    if (_headerResourceCountersController) {
        _headerResourceCountersController->Init();
    }
    ConfigureLevelFlag();
}

void GameHudHeaderPanel::ForceInitialize() {
    StartParts();
}

// The first match is kept, inactive children included, and later calls reuse it. The cast runs
// over every component, so any component class that derives from FlagView will do.
void GameHudHeaderPanel::FindLevelFlag() {
    if (_levelFlag != nullptr) {
        return;
    }
    for (const auto& component : SceneObject()->GetComponentsInChildren<Engine::Component>(true)) {
        if (auto* flag = dynamic_cast<FlagView*>(component.Get())) {
            _levelFlag = flag;
            return;
        }
    }
}

void GameHudHeaderPanel::ConfigureLevelFlag() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (_levelFlag == nullptr || !save) {
        return;
    }
    // A location name set on the panel takes precedence over the save's current location.
    const std::string level =
        _locationName.empty() ? AreaOf<LocationArea>(*save).CurrentLocation() : _locationName;
    // Custom flag data for the level wins over the island's flag. Otherwise a panel with a fixed
    // name uses the entry "Level", and one without uses the entry for the current location.
    if (const GameSettings::CustomFlagData* custom = GameSettings::Get().GetCustomFlagData(level)) {
        _levelFlag->Initialize(*custom);
    } else if (!_locationName.empty()) {
        _levelFlag->Initialize(AreaOf<IslandsArea>(*save).GetIslandFlagData("Level"));
    } else {
        _levelFlag->Initialize(AreaOf<IslandsArea>(*save).GetIslandFlagData(
            IslandsArea::CheckLocationName(AreaOf<LocationArea>(*save).CurrentLocation())));
    }
}

// Several objects can hold the panel on top at once, each listed a single time. If A and B both
// ask for it and A lets go, B's hold remains; asking twice with the same locker still takes one
// release.
void GameHudHeaderPanel::SetOnTop(bool onTop, const Engine::Ref<Engine::Object>& locker) {
    // A locker destroyed without letting go is dropped here, on the next call for any locker, so
    // it cannot hold the panel up from then on.
    std::erase_if(_topSortingLockers,
                  [](const Engine::Ref<Engine::Object>& each) { return !each; });
    const auto held = std::ranges::find(_topSortingLockers, locker);
    if (onTop && locker && held == _topSortingLockers.end()) {
        _topSortingLockers.push_back(locker);
    } else if (!onTop && held != _topSortingLockers.end()) {
        _topSortingLockers.erase(held);
    }
    // Chosen only after the list has changed, so the order matches the holds that are left.
    if (_childCanvas) {
        _childCanvas->SetSortingOrder(IsOnTop() ? _onTopSorting : _defaultSorting);
    }
}

// The plain number is converted to a resource kind for the counters; without a counters controller
// the call does nothing.
void GameHudHeaderPanel::HoldCurrency(int currency, int shown) {
    if (_headerResourceCountersController) {
        _headerResourceCountersController->Hold(ToResource(currency), shown);
    }
}

void GameHudHeaderPanel::ReleaseCurrency(int currency) {
    if (_headerResourceCountersController) {
        _headerResourceCountersController->Release(ToResource(currency));
    }
}

RUNTIME_RECORD_CONVERSIONS(GameHudHeaderPanel)
ENGINE_COMPONENT_TYPE(GameHudHeaderPanel)

}  // namespace Game
