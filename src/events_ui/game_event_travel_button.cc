/*
 * Shows or hides the button that takes the player to the running event's island, together with a
 * pointing finger over it, and carries out the trip on a tap. ManageVisibility decides both from
 * the current events controller and its settings, and _fingerShown remembers whether there is a
 * finger to take away. The tap subscribed in Awake runs TravelToEventIsland, which completes the
 * finger's tutorial and sets the target level. The trip ends in ArriveOnIsland, at once or after
 * the open event screen has closed, where the save is updated before the level restarts.
 */
#include "events_ui/game_event_travel_button.h"

#include <memory>
#include <string>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_quests_tutorial.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/game_event_screen_pages.h"
#include "game/play/game_manager.h"
#include "game/play/game_session_parameters.h"
#include "hud/tutorial_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/timers_and_offers_area.h"
#include "save/travel_type.h"
#include "settings/game_event_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void GameEventTravelButton::Awake() {
    if (_islandTravelButton) {
        _tap = _islandTravelButton->OnClick.Subscribe([this] { TravelToEventIsland(); });
    }
}

bool GameEventTravelButton::IsShown() const {
    return _buttonRoot && _buttonRoot->ActiveSelf();
}

void GameEventTravelButton::ManageVisibility(bool allowed) {
    const std::shared_ptr<GameEventsController> events = CurrentGameEventsController();
    const GameEventSettings* settings =
        events != nullptr ? events->GetActiveGameEventSettings() : nullptr;
    // Non-null settings imply a non-null controller, so events can be dereferenced here and below
    // without another test.
    if (settings == nullptr || !events->IsEventActive()) {
        if (_buttonRoot) {
            _buttonRoot->SetActive(false);
        }
        HideFinger();
        return;
    }
    const bool shown = allowed && GameManager::CurrentLevelName() != settings->IslandId();
    if (_buttonRoot) {
        _buttonRoot->SetActive(shown);
    }
    // An unset tutorial reference counts as a finished walk-through, so the finger then has
    // nothing to wait for.
    const bool walkDone = !_gameEventQuestsTutorial || _gameEventQuestsTutorial->IsCompleted();
    if (shown && walkDone && !events->IsTravelButtonTutorialCompleted()) {
        ShowFinger();
    } else {
        HideFinger();
    }
}

void GameEventTravelButton::ShowFinger() {
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    // If one of these is missing, a finger shown earlier is taken away instead of being left over
    // the button.
    if (!tutorials || !_tutorialFingerPivot || !_gameEventScreen
        || !_gameEventScreen->PagesController()) {
        HideFinger();
        return;
    }
    const Engine::Ref<ClickTutorial> finger =
        tutorials->GetClick(_tutorialFingerPivot.Get(), &_tutorialFingerPivot->Transform());
    if (!finger) {
        return;
    }
    finger->SetScaleSettings(kFingerPressScale, kFingerNormalScale);
    ClickTutorialExtensions::ShowBindedToUiObject(*finger, _tutorialFingerPivot,
                                                  {0, _fingerOffset, 0}, false);
    // Set after the finger was obtained and shown, so a failed attempt leaves HideFinger nothing
    // to do.
    _fingerShown = true;
}

void GameEventTravelButton::HideFinger() {
    // The exchange clears the flag whichever way this goes, so a second call returns before it
    // reaches the tutorial controller.
    if (!std::exchange(_fingerShown, false) || !_tutorialFingerPivot) {
        return;
    }
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->HideClick(_tutorialFingerPivot.Get());
    }
}

void GameEventTravelButton::TravelToEventIsland() {
    const std::shared_ptr<GameEventsController> events = CurrentGameEventsController();
    if (events != nullptr) {
        events->CompleteTravelButtonTutorial();
    }
    HideFinger();
    const GameEventSettings* settings =
        events != nullptr ? events->GetActiveGameEventSettings() : nullptr;
    if (settings == nullptr || settings->IslandId().empty()) {
        return;
    }
    // A copy of the id, because the closing callback below may run after this function has
    // returned.
    const std::string island = settings->IslandId();
    if (const auto manager = GameManager::Instance()) {
        // The level name has to be set before ArriveOnIsland, since RestartLevel is not told the
        // island.
        manager->SetCurrentLevelName(island, TravelType::ForceTravel,
                                     settings->IslandTravelButtonTargetPoint());
    }
    if (const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>()) {
        screen->ForceClose([island] { ArriveOnIsland(island); });
    } else {
        ArriveOnIsland(island);
    }
}

void GameEventTravelButton::ArriveOnIsland(const std::string& island) {
    if (const auto offers = CurrentSaveArea<TimersAndOffersArea>()) {
        offers->TrackTraveledToTheIsland(island);
    }
    if (const auto islands = CurrentSaveArea<IslandsArea>();
        islands && !islands->WasIslandOpenedOnMap(island)) {
        islands->IslandWasOpenedOnMap(island);
    }
    if (const auto manager = GameManager::Instance()) {
        manager->RestartLevel({.EnemyLevelMode = EnemyLevelMode::Default});
    }
}

void GameEventTravelButton::OnDestroy() {
    _tap = {};
    HideFinger();
}

RUNTIME_RECORD_CONVERSIONS(GameEventTravelButton)
ENGINE_COMPONENT_TYPE(GameEventTravelButton)

}  // namespace Game
