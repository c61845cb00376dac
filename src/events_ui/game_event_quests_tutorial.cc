/*
 * Guides the player by working out the next step afresh from the current state, not by counting
 * steps. ManageVisibility is the one place that decides: it runs after the start delay, on page
 * selections and once the login reward is taken. It reads the selected page, the login mission and
 * _shouldTutorialPass, then points the finger, waits or completes. Complete tells the controller,
 * sets the local flag and stops listening to the pages, after which further calls change nothing.
 */
#include "events_ui/game_event_quests_tutorial.h"

#include <algorithm>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/game_event_screen_missions_page.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/game_event_screen_tabs.h"
#include "hud/tutorial_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "save/game_event_active_mission.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// Null without a controller, or when the controller has no active settings to give. Both callers
// test for it and then treat the walk as not wanted or the section as absent.
const GameEventSettings* RunningEventSettings() {
    const std::shared_ptr<GameEventsController> events = CurrentGameEventsController();
    return events != nullptr ? events->GetActiveGameEventSettings() : nullptr;
}

}  // namespace

void GameEventQuestsTutorial::Start() {
    const std::shared_ptr<GameEventsController> events = CurrentGameEventsController();
    // Without a controller the walk counts as done, so no finger appears. ManageVisibility still
    // asks the controller again later, because this flag is only a snapshot taken at the start.
    _isCompleted = events == nullptr || events->IsEventDailyMissionTutorialCompleted();
    StartRoutine(Begin());
}

Engine::Routine GameEventQuestsTutorial::Begin() {
    // The pages controller is fetched only after this wait of 0.5 seconds. Until then
    // _pageController is empty, and ManageVisibility would return at its guard.
    co_yield Engine::WaitForSeconds{kStartDelaySeconds};
    if (_gameEventScreen) {
        _pageController = _gameEventScreen->PagesController();
    }
    ManageVisibility();
}

bool GameEventQuestsTutorial::IsCompleted() const {
    const GameEventSettings* settings = RunningEventSettings();
    // The order of the tests matters: the settings and their missions part are checked for null
    // before they are used.
    return _isCompleted || settings == nullptr || !settings->MissionsSettings()
           || !settings->MissionsSettings()->IsNeedTutorialOnLogIn();
}

bool GameEventQuestsTutorial::HasSection(GameEventScreenSectionType section) const {
    const GameEventSettings* settings = RunningEventSettings();
    return settings != nullptr && settings->SectionConfig(section) != nullptr;
}

void GameEventQuestsTutorial::ManageVisibility() {
    const std::shared_ptr<GameEventsController> events = CurrentGameEventsController();
    // The controller answers for the saved state, IsCompleted for this object's own flag and the
    // event's settings. An event without a Quests section never starts the walk.
    if (events == nullptr || events->ActiveEventId().empty()
        || events->IsEventDailyMissionTutorialCompleted() || IsCompleted()
        || !HasSection(GameEventScreenSectionType::Quests) || !_pageController) {
        return;
    }
    // The method runs again on page selections, so the exchange lets only the first pass that
    // clears the guard subscribe.
    if (!std::exchange(_isInitialized, true)) {
        _pageSelected = _pageController->PageSelected.Subscribe(
            [this](GameEventScreenPage&) { ManageVisibility(); });
    }
    const Engine::Ref<GameEventScreenPage>& page = _pageController->SelectedPage();
    // No selected page reads as None, which is neither Quests nor Pass, so the finger goes to the
    // wanted tab.
    const GameEventScreenSectionType shown =
        page ? page->SectionType() : GameEventScreenSectionType::None;
    // Once the flag is set the login mission is no longer looked at: being on the Pass page
    // completes the walk, and another page gets the finger on the Pass tab.
    if (_shouldTutorialPass) {
        if (shown == GameEventScreenSectionType::Pass) {
            Complete();
        } else {
            PointAtTab(GameEventScreenSectionType::Pass);
        }
        return;
    }
    if (shown != GameEventScreenSectionType::Quests) {
        PointAtTab(GameEventScreenSectionType::Quests);
        return;
    }
    // The section can be Quests only if a page was there to report it, so `page` is not empty
    // here.
    const auto missions = page->SceneObject()->GetComponent<GameEventScreenMissionsPage>();
    // The walk stays open without the missions component, and a later page selection tries again.
    if (!missions) {
        return;
    }
    const auto& views = missions->MissionViews();
    const auto login =
        std::ranges::find_if(views, [](const Engine::Ref<GameEventMissionView>& view) {
            return view && view->Mission() && view->Mission()->Id() == kLoginMissionId;
        });
    // The finger goes to the button only for a finished login mission whose reward still waits. A
    // mission that is absent, unfinished or already rewarded falls through to the pass step below.
    if (login != views.end() && (*login)->Mission()->IsCompleted()
        && !(*login)->Mission()->RewardWasTaken() && (*login)->TakeRewardButton()) {
        const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
        const Engine::Ref<Engine::SceneObject> button = (*login)->TakeRewardButton()->SceneObject();
        if (tutorials) {
            // `this` identifies the finger's user, and HideFinger passes the same key to take it
            // away. The button's own transform is used here, while the tabs use the pivot's.
            if (const Engine::Ref<ClickTutorial> finger =
                    tutorials->GetClick(this, &button->Transform())) {
                finger->SetScaleSettings(0.5f, 0.65f);
                ClickTutorialExtensions::ShowBindedToUiObject(*finger, button, {}, false);
                _fingerShown = true;
            }
        }
        // Coming back to the Quests page finds the same mission, and the comparison keeps it from
        // being subscribed to twice.
        if (_mission != (*login)->Mission()) {
            _mission = (*login)->Mission();
            _rewardTaken = _mission->WasRewardTaken.Subscribe(
                [this](GameEventActiveMission&, bool) { OnLoginRewardTaken(); });
        }
        return;
    }
    _shouldTutorialPass = HasSection(GameEventScreenSectionType::Pass);
    if (_shouldTutorialPass) {
        // The nested call goes one level deep at most: with the flag set it returns from the pass
        // branch or earlier, so it cannot arrive here again.
        ManageVisibility();
    } else {
        Complete();
    }
}

// Shows nothing when the tutorial layer, the tab or the pivot is missing. The walk is not
// completed by that, so the next page selection can point again.
void GameEventQuestsTutorial::PointAtTab(GameEventScreenSectionType section) {
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    const Engine::Ref<Engine::SceneObject> tab =
        _gameEventScreen ? _gameEventScreen->GetTabObject(section) : nullptr;
    if (!tutorials || !tab || !_tutorialFingerPivot) {
        return;
    }
    if (const Engine::Ref<ClickTutorial> finger =
            tutorials->GetClick(this, &_tutorialFingerPivot->Transform())) {
        finger->SetScaleSettings(0.5f, 0.65f);
        ClickTutorialExtensions::ShowBindedToUiObject(*finger, tab);
        _fingerShown = true;
    }
}

// Picks the step after the reward: with a Pass section the finger moves on to that tab, without
// one the walk is complete.
void GameEventQuestsTutorial::OnLoginRewardTaken() {
    _rewardTaken.Reset();
    _shouldTutorialPass = HasSection(GameEventScreenSectionType::Pass);
    if (_shouldTutorialPass) {
        ManageVisibility();
    } else {
        Complete();
    }
}

// The local flag is set even when no controller is there to save the state, so IsCompleted holds
// either way. This may run inside the PageSelected callback whose subscription it resets, namely
// when the player opens the Pass page.
void GameEventQuestsTutorial::Complete() {
    if (const std::shared_ptr<GameEventsController> events = CurrentGameEventsController()) {
        events->CompleteDailyMissionsButtonTutorial();
    }
    _isCompleted = true;
    _pageSelected.Reset();
    HideFinger();
}

void GameEventQuestsTutorial::HideFinger() {
    // The exchange makes a second call do nothing, and HideClick is not called by a walk that has
    // shown no finger.
    if (!std::exchange(_fingerShown, false)) {
        return;
    }
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->HideClick(this);
    }
}

// The subscriptions capture `this`, so they are dropped before the object goes. Leaving the screen
// does not mark the walk as done.
void GameEventQuestsTutorial::OnDestroy() {
    _rewardTaken.Reset();
    _pageSelected.Reset();
    HideFinger();
}

RUNTIME_RECORD_CONVERSIONS(GameEventQuestsTutorial)
ENGINE_COMPONENT_TYPE(GameEventQuestsTutorial)

}  // namespace Game
