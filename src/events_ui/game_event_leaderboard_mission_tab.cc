/*
 * Runs the mission tab of the leaderboard screen: it builds a card for each current mission slot
 * and turns button presses into calls on the event's challenge. The challenge holds the mission
 * state and reports changes through its events, which the handlers here use to refresh the cards,
 * the selected mission panel and the screen's buttons. _currentMissionView is the selected card,
 * and start, cancel and complete act on it. InitializeTab must come first, since it supplies the
 * screen and controller the rest relies on. The controller is held weakly and locked at each use.
 */
#include "events_ui/game_event_leaderboard_mission_tab.h"

#include <string>
#include <utility>

#include "events/game_event_challenge.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_leaderboard_mission_view.h"
#include "events_ui/game_event_leaderboard_screen.h"
#include "events_ui/game_event_leaderboard_selected_mission_view.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "ui/widgets/loom_button.h"

namespace Game {

GameEventLeaderboardMissionTab::GameEventLeaderboardMissionTab() = default;

GameEventLeaderboardMissionTab::~GameEventLeaderboardMissionTab() = default;

// Builds the tab on the first call only; later calls just restart the idle countdown. The screen
// is kept as a plain pointer, so it must outlive its use by this tab.
void GameEventLeaderboardMissionTab::InitializeTab(std::weak_ptr<GameEventsController> controller,
                                                   GameEventLeaderboardScreen& screen) {
    if (!_isInitialized) {
        _controller = std::move(controller);
        _screen = &screen;
        Build();
        _isInitialized = true;
    }
    TryStartIdleAnimation();
}

void GameEventLeaderboardMissionTab::Build() {
    const auto controller = _controller.lock();
    if (controller == nullptr) {
        return;
    }
    GameEventChallenge& challenge = controller->Challenge();
    // Dropping the old subscriptions first keeps a repeated build from handling each event twice.
    _subscriptions.clear();
    _subscriptions.push_back(
        challenge.SlotSelected.Subscribe([this](Slot& slot) { OnSlotSelected(slot); }));
    _subscriptions.push_back(challenge.MissionStateChanged.Subscribe(
        [this](Mission& mission) { OnMissionStateChanged(mission); }));
    _subscriptions.push_back(
        challenge.SlotLockStateChanged.Subscribe([this](Slot& slot) { OnSlotStateChanged(slot); }));
    // Ties a screen button to a method of this tab, skipping a button the screen lacks. The
    // subscription joins the same list as the challenge's, so one clear releases them all.
    const auto bind = [this](const Engine::Ref<Loomwork::UI::LoomButton>& button, auto action) {
        if (button) {
            _subscriptions.push_back(
                button->OnClick.Subscribe([this, action] { (this->*action)(); }));
        }
    };
    bind(_screen->LbMissionStartButton(), &GameEventLeaderboardMissionTab::TryStartSelectedMission);
    bind(_screen->LbMissionCancelButton(),
         &GameEventLeaderboardMissionTab::TryCancelSelectedMission);
    bind(_screen->LbMissionCompleteButton(),
         &GameEventLeaderboardMissionTab::TryCompleteSelectedMission);
    // The card objects must be destroyed before the list is cleared, as the list is how they are
    // found.
    for (const auto& card : _cards) {
        Tarn::Extensions::EngineClassesExtensions::SafeDestroy(card->SceneObject().Get());
    }
    _cards.clear();
    _currentMissionView = {};
    if (_selectedMissionView) {
        _selectedMissionView->Initialize(_controller);
    }
    // Without a record or a card template the tab stays without cards, but the buttons and the
    // panel are already set up.
    const auto record = challenge.Record();
    if (record == nullptr || !_missionViewTemplate) {
        return;
    }
    Engine::Transform* parent =
        _missionViewsContainer ? &_missionViewsContainer->Transform() : nullptr;
    // The running mission's slot, if there is one. Its card is recognised below by slot index and
    // becomes the selected one.
    const auto active = record->ActiveMissionSlot();
    for (const auto& slot : record->CurrentActiveMissions()) {
        if (slot == nullptr) {
            continue;
        }
        Engine::Ref<GameEventLeaderboardMissionView> card =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_missionViewTemplate, parent);
        card->SceneObject()->SetName("MissionCard" + std::to_string(slot->SlotIndex()));
        card->SceneObject()->SetActive(true);
        // Stored before Initialize, because the selection callback looks the card up in this list.
        _cards.push_back(card);
        _subscriptions.push_back(card->Tapped.Subscribe([this] { OnCardTapped(); }));
        card->Initialize(
            slot,
            [this](GameEventLeaderboardMissionView& selected) {
                // The callback receives a plain reference, so the matching held reference is found
                // by address.
                for (const auto& held : _cards) {
                    if (held.Get() == &selected) {
                        _currentMissionView = held;
                    }
                }
                if (const auto owner = _controller.lock(); owner && selected.SlotData()) {
                    // The local copy holds the slot while the challenge handles the selection,
                    // whatever happens to the card meanwhile.
                    const auto slot = selected.SlotData();
                    owner->Challenge().SelectSlot(*slot);
                }
            },
            _controller);
        if (active != nullptr && active->SlotIndex() == slot->SlotIndex()) {
            _currentMissionView = card;
            card->SetSelected();
            _screen->InitializeDefaultButtonState(slot);
        }
    }
    if (active != nullptr && _selectedMissionView) {
        _selectedMissionView->UpdateView(active);
    }
}

// Needs a selected card, a live controller and a connection. A mission that has already started is
// left alone, and the card is marked selected only after the start call.
void GameEventLeaderboardMissionTab::TryStartSelectedMission() {
    const auto controller = _controller.lock();
    if (!_currentMissionView || controller == nullptr
        || !controller->Challenge().CheckConnection()) {
        return;
    }
    // One mission at a time: the screen points out the running one instead.
    const auto record = controller->Challenge().Record();
    if (record != nullptr && record->HasActiveMission()) {
        _screen->ShowPlayBubbleNotifier();
        return;
    }
    const auto slot = _currentMissionView->SlotData();
    const auto mission = _currentMissionView->CurrentMission();
    if (slot != nullptr && mission != nullptr && !mission->IsStarted()) {
        controller->Challenge().StartMission(*slot);
        _currentMissionView->SetSelected();
    }
}

// Stops the selected slot's mission and clears the selection. With the premium the card's replace
// effect is given the work to run; without it the work runs at once.
void GameEventLeaderboardMissionTab::TryCancelSelectedMission() {
    const auto controller = _controller.lock();
    if (!_currentMissionView || controller == nullptr || _currentMissionView->SlotData() == nullptr
        || !controller->Challenge().CheckConnection()) {
        return;
    }
    // Held: the card may be redrawn while the challenge replaces its mission.
    const auto replace = [this, slot = _currentMissionView->SlotData()] {
        // Locked again, because the effect may call this later, when the controller could be gone.
        if (const auto owner = _controller.lock()) {
            owner->Challenge().StopMission(*slot, false, false);
        }
        ResetSlotSelection();
    };
    if (controller->IsActiveEventPremiumPurchased()) {
        _currentMissionView->PlayReplaceEffect(replace);
    } else {
        replace();
    }
}

void GameEventLeaderboardMissionTab::TryCompleteSelectedMission() {
    const auto controller = _controller.lock();
    if (!_currentMissionView || controller == nullptr
        || !controller->Challenge().CheckConnection()) {
        return;
    }
    if (const auto slot = _currentMissionView->SlotData()) {
        GetReward(*slot);
    }
}

// Reached from the complete button and from selecting a slot, so it checks for itself that the
// mission is completed before asking for the reward.
void GameEventLeaderboardMissionTab::GetReward(Slot& slot) {
    const auto controller = _controller.lock();
    const auto mission = slot.ActiveSlotMission();
    if (controller == nullptr || mission == nullptr || !mission->IsCompleted()) {
        return;
    }
    // Without the premium the slot locks as it pays, which clears the selection.
    controller->Challenge().GetSlotReward(slot);
    // With the premium the selection is cleared here; without it, OnSlotStateChanged does so when
    // the lock is reported.
    if (controller->IsActiveEventPremiumPurchased()) {
        ResetSlotSelection();
    }
}

// Clears the selected card, the panel and the screen's buttons together, so none of them still
// refers to the old slot.
void GameEventLeaderboardMissionTab::ResetSlotSelection() {
    _currentMissionView = {};
    if (_selectedMissionView) {
        _selectedMissionView->UpdateView(nullptr);
    }
    if (_screen != nullptr) {
        _screen->InitializeDefaultButtonState(nullptr);
    }
}

// Completed cards play their effect only while another, unfinished mission is selected. With card
// 0 selected and running and cards 1 and 2 completed, those two play; with nothing selected, or a
// completed mission selected, every card stops.
void GameEventLeaderboardMissionTab::UpdateCompleteEffects() {
    const auto selected = _currentMissionView ? _currentMissionView->CurrentMission() : nullptr;
    std::vector<GameEventLeaderboardMissionView*> completed;
    for (const auto& card : _cards) {
        const auto mission = card->CurrentMission();
        // Cards hidden in the hierarchy do not count as completed ones here.
        if (card->SceneObject()->ActiveInHierarchy() && mission != nullptr
            && mission->IsCompleted()) {
            completed.push_back(card.Get());
        }
    }
    if (selected == nullptr || selected->IsCompleted() || completed.empty()) {
        StopCompleteEffects();
        return;
    }
    for (GameEventLeaderboardMissionView* card : completed) {
        card->PlayCompleteAnimation();
    }
}

void GameEventLeaderboardMissionTab::StopCompleteEffects() {
    for (const auto& card : _cards) {
        card->StopCompleteAnimation();
    }
}

// Stops the previous countdown first, so repeated calls leave one running.
void GameEventLeaderboardMissionTab::TryStartIdleAnimation() {
    StopRoutine(_idleRoutine);
    _idleRoutine = StartRoutine(StartIdleAnimationDelayed());
}

// Waits, then plays the idle animation on the first visible card whose mission has not started and
// which can play it. One card at most plays per countdown, and a tap during the wait cancels it.
Engine::Routine GameEventLeaderboardMissionTab::StartIdleAnimationDelayed() {
    co_yield Engine::WaitForSeconds{kIdleDelaySeconds};
    if (_anyCardTapped) {
        co_return;
    }
    for (const auto& card : _cards) {
        const auto mission = card->CurrentMission();
        if (card->SceneObject()->ActiveInHierarchy() && mission != nullptr && !mission->IsStarted()
            && card->CanPlayIdleAnimation()) {
            card->PlayIdle();
            co_return;
        }
    }
}

// The flag stays set until the tab is disabled or the application loses focus, so a countdown
// restarted before then plays nothing.
void GameEventLeaderboardMissionTab::OnCardTapped() {
    _anyCardTapped = true;
    for (const auto& card : _cards) {
        card->StopIdleAnimation();
    }
}

// The first matching case wins: a completed mission is paid even if its slot is locked, a failed
// one is stopped, a locked slot clears the selection, and otherwise the panel shows the slot.
// Without a mission or a connection nothing happens.
void GameEventLeaderboardMissionTab::OnSlotSelected(Slot& slot) {
    const auto controller = _controller.lock();
    const auto mission = slot.ActiveSlotMission();
    if (controller == nullptr || mission == nullptr || !controller->Challenge().CheckConnection()) {
        return;
    }
    if (mission->IsCompleted()) {
        GetReward(slot);
    } else if (mission->IsFailed()) {
        controller->Challenge().StopMission(slot, false, true);
        ResetSlotSelection();
    } else if (slot.IsLocked()) {
        ResetSlotSelection();
    } else if (_selectedMissionView) {
        // The event brings only a reference, while the panel takes the held pointer, so that is
        // taken from the card with the same slot.
        for (const auto& card : _cards) {
            if (card->SlotData().get() == &slot) {
                _selectedMissionView->UpdateView(card->SlotData());
            }
        }
    }
}

// Refreshes the selected card and the panel separately, since they may show different slots.
// Missions are compared by identity, so a change to an unselected mission does not redraw the
// selected card.
void GameEventLeaderboardMissionTab::OnMissionStateChanged(Mission& mission) {
    if (_currentMissionView && _currentMissionView->CurrentMission().get() == &mission) {
        _currentMissionView->UpdateState();
    }
    const auto controller = _controller.lock();
    const auto record = controller ? controller->Challenge().Record() : nullptr;
    const auto active = record ? record->ActiveMissionSlot() : nullptr;
    // The panel is redrawn only if it already shows the running slot; one showing another slot
    // keeps it.
    if (_selectedMissionView && active != nullptr && _selectedMissionView->SlotData() == active) {
        _selectedMissionView->UpdateView(active);
    }
}

// The panel's slot, or the selected card's on a page without the panel.
void GameEventLeaderboardMissionTab::OnSlotStateChanged(Slot& slot) {
    // When the panel exists its slot decides, even if it is empty.
    const auto selected = _selectedMissionView  ? _selectedMissionView->SlotData()
                          : _currentMissionView ? _currentMissionView->SlotData()
                                                : nullptr;
    // If slot A is shown, A locking clears the selection, while A unlocking or slot B locking
    // leaves it. With no slot shown, any lock change puts the default state back.
    if (selected == nullptr || (selected.get() == &slot && slot.IsLocked())) {
        ResetSlotSelection();
    }
}

// Ignored until InitializeTab has run, as there is no screen or card to update yet.
void GameEventLeaderboardMissionTab::OnApplicationFocus(bool focused) {
    if (!_isInitialized) {
        return;
    }
    // Leaving stops every card's animations and forgets earlier taps, so the idle animation can
    // play again after the return.
    if (!focused) {
        _anyCardTapped = false;
        for (const auto& card : _cards) {
            card->StopReplaceAnimation();
            card->StopIdleAnimation();
            card->StopCompleteAnimation();
        }
        return;
    }
    TryStartIdleAnimation();
    // Mission states may have moved on while the application was away, so each card is redrawn,
    // then the panel or the cleared selection.
    for (const auto& card : _cards) {
        card->UpdateState();
    }
    if (!_currentMissionView) {
        ResetSlotSelection();
    } else if (_selectedMissionView) {
        _selectedMissionView->UpdateView(_currentMissionView->SlotData());
    }
}

// A hidden tab must not start an idle animation; InitializeTab starts the countdown again.
void GameEventLeaderboardMissionTab::OnDisable() {
    StopRoutine(_idleRoutine);
    _anyCardTapped = false;
}

// Subscriptions go first, because their callbacks capture this tab and use the cards released
// after them.
void GameEventLeaderboardMissionTab::OnDestroy() {
    _subscriptions.clear();
    _cards.clear();
    _currentMissionView = {};
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardMissionTab)
ENGINE_COMPONENT_TYPE(GameEventLeaderboardMissionTab)

}  // namespace Game
