/*
 * Opens the fast-travel map from a button and turns the map's result into a trip. OnEnable and
 * OnDisable pair the click and ship-travel subscriptions. OnClose is static, so it works without
 * the button that opened the map: it records the trip in the save first and then moves the player
 * through the teleport manager.
 */
#include "meta_screens/fast_travel/show_fast_travel_map.h"

#include "extensions/core/global_event_manager.h"
#include "game/play/game_manager.h"
#include "level/travel/ship_gate.h"
#include "level/travel/teleport_manager.h"
#include "meta_screens/fast_travel/fast_travel_map_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/timers_and_offers_area.h"

namespace Game {

void ShowFastTravelMap::OnEnable() {
    if (_btnShow) {
        _clicked = _btnShow->OnClick.Subscribe([this] { ShowMap(false); });
    }
    if (Tarn::GlobalEventManager::IsReady()) {
        Tarn::GlobalEventManager::Instance()->AddListener<ShipTravelStartedEvent>(
            {this, &ShowFastTravelMap::OnShipTravelStarted});
    }
}

void ShowFastTravelMap::OnDisable() {
    _clicked.Reset();
    if (Tarn::GlobalEventManager::IsReady()) {
        // The same object and method pair as in OnEnable identifies the listener to remove.
        Tarn::GlobalEventManager::Instance()->RemoveListener<ShipTravelStartedEvent>(
            {this, &ShowFastTravelMap::OnShipTravelStarted});
    }
}

void ShowFastTravelMap::OnShipTravelStarted(const ShipTravelStartedEvent& /*event*/) {
    if (_btnShow) {
        _btnShow->SetInteractable(false);
    }
}

void ShowFastTravelMap::ShowMap(bool isFirstRun) {
    FastTravelMapScreen::Show(FastTravelMapScreen::SceneName, FastTravelMapInput{isFirstRun},
                              &ShowFastTravelMap::OnClose);
}

void ShowFastTravelMap::OnClose(const std::optional<FastTravelMapOutput>& output) {
    const auto islands = CurrentSaveArea<IslandsArea>();
    const auto tutorial = CurrentSaveArea<TimersAndOffersArea>();
    // Nothing is recorded unless both save areas exist, so a trip is never half counted.
    if (!output || !islands || !tutorial) {
        return;
    }
    islands->AddFastTravelUsages(output->TargetLevelName);
    AnalyticsHelper::TrackFastTravelUsed(output->TargetLevelName);
    tutorial->TrackFastTravelMapUsed();
    tutorial->TrackFastTravelUsed();
    if (!tutorial->IsFastTeleportationToTargetIslandCompleted()) {
        // The stage has to advance before it is tested. On a first trip to "Level" it goes from 0
        // to 1 and the tutorial completes at once; tested earlier, 0 > 0 would fail. A first trip
        // to "Hub" advances the stage but leaves the tutorial open.
        tutorial->UpdateFastTravelTutorialStage();
        if (tutorial->GetFastTravelMapTutorialStage() > 0 && output->TargetLevelName == "Level") {
            tutorial->SetFastTravelTeleportationToTargetCompleted();
        }
    }
    const auto manager = TeleportManager::Instance();
    if (!manager) {
        return;
    }
    // From "Level", the target "Hub" becomes a pending teleportation, while a pad on "Level" is
    // reached directly.
    if (output->TargetLevelName != GameManager::CurrentLevelName()) {
        // Ship and spawn point are reserved ids rather than pads, so they lead to the arrival
        // point instead of a lookup by id.
        manager->AddPendingTeleportation(output->TargetLevelName, output->TargetTeleportId);
    } else if (output->TargetTeleportId == TeleportManager::ShipTeleportId
               || output->TargetTeleportId == TeleportManager::SpawnPointTeleportId) {
        TeleportManager::MovePlayerToArrivalPoint();
    } else {
        manager->TeleportPlayer(output->TargetTeleportId);
    }
}

RUNTIME_RECORD_CONVERSIONS(ShowFastTravelMap)
ENGINE_COMPONENT_TYPE(ShowFastTravelMap)

}  // namespace Game
