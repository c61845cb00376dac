/*
 * Shows one leaderboard mission slot: rewards, progress, description, required resources and a
 * countdown, or an inactive panel when there is no slot. Initialize wires the button, the premium
 * purchase event and the timer, and UpdateView then takes a slot, fills in the texts and icons and
 * switches the panels. The held slot is the shared state: the mission is fetched from it anew by
 * each method that needs it, including the one the countdown polls. The controller is held weakly,
 * so each use has to lock it first.
 */
#include "events_ui/game_event_leaderboard_selected_mission_view.h"

#include <algorithm>
#include <utility>

#include "events/game_event_challenge.h"
#include "events/game_events_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/clock/time_manager.h"
#include "hud/rich_text_values.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {
namespace {

using Tarn::Extensions::EngineClassesExtensions;

// Its name, which the image does not keep; empty for none.
std::string ShowSprite(Engine::UI::Image& image, const SpriteReference* sprite) {
    // A null reference clears the image, so a sprite shown earlier does not linger.
    image.SetSprite(sprite != nullptr ? Engine::Ref<Engine::Sprite>(sprite->Asset()) : nullptr);
    return sprite != nullptr ? sprite->Name() : std::string();
}

}  // namespace

GameEventLeaderboardSelectedMissionView::GameEventLeaderboardSelectedMissionView() = default;

GameEventLeaderboardSelectedMissionView::~GameEventLeaderboardSelectedMissionView() = default;

void GameEventLeaderboardSelectedMissionView::Initialize(
    std::weak_ptr<GameEventsController> controller) {
    _controller = std::move(controller);
    // The view starts on the inactive panel; the active one appears once UpdateState runs with a
    // slot.
    EngineClassesExtensions::SetActiveIfPresent(_inactiveMissionRoot, true);
    EngineClassesExtensions::SetActiveIfPresent(_activeMissionRoot, false);
    _infoTap.Reset();
    if (_missionInfoButton) {
        _infoTap = _missionInfoButton->OnClick.Subscribe([this] { ShowMissionInfo(); });
    }
    // Dropped before the lock, so a repeated call with an expired controller leaves no
    // subscription to the previous one.
    _premiumPurchased.Reset();
    if (const auto owner = _controller.lock()) {
        // Works once per Initialize: the first purchase redraws the rewards with the new
        // multiplier, then the subscription ends.
        _premiumPurchased = owner->PremiumPurchased.Subscribe([this] {
            ShowRewards();
            _premiumPurchased.Reset();
        });
    }
    // The timer is created and attached only on the first call; later calls reuse the one the
    // timer view already has.
    if (_timer == nullptr) {
        _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
        if (_timerView) {
            _timerView->Attach(_timer);
        }
    }
    RefreshTimerColors();
}

void GameEventLeaderboardSelectedMissionView::UpdateView(std::shared_ptr<Slot> slot) {
    // Stopped before the slot changes, because the countdown's callback reads the time left
    // through _slot. UpdateState starts it again if the new mission has time remaining.
    StopCountdown();
    _slot = std::move(slot);
    if (_slot != nullptr) {
        UpdateInfo();
    }
    UpdateState(_slot != nullptr);
}

void GameEventLeaderboardSelectedMissionView::UpdateInfo() {
    const auto mission = _slot ? _slot->ActiveSlotMission() : nullptr;
    if (mission == nullptr) {
        return;
    }
    // Runs before the widgets below and does its own checks, since the premium purchase callback
    // also calls it directly.
    ShowRewards();
    if (_progressText) {
        // Progress 3 of a target of 10 reads "3/10".
        _progressText->SetText(std::to_string(mission->Progress()) + "/"
                               + std::to_string(mission->Target()));
    }
    if (_description) {
        std::string key = mission->IsCompleted()
                              ? std::string(kCompletedKey)
                              : GameEventChallenge::GetChallengeMissionDescriptionKey(*mission);
        // Checked last, so the timeout key replaces whichever key was chosen above.
        if (mission->IsFailed()) {
            key = kTimeoutKey;
        }
        _description->SetKey(key);
    }
    ShowRequiredResources();
    if (_icon) {
        _iconName = ShowSprite(*_icon, GameEventChallenge::GetChallengeMissionIcon(*mission));
        _icon->SetPreserveAspect(true);
    }
}

// The medal points follow the premium's multiplier.
void GameEventLeaderboardSelectedMissionView::ShowRewards() {
    const auto mission = _slot ? _slot->ActiveSlotMission() : nullptr;
    const auto controller = _controller.lock();
    // The medal amount comes from the controller's challenge, so with the controller gone neither
    // indicator is touched and both keep their last values.
    if (mission == nullptr || controller == nullptr) {
        return;
    }
    if (_medalRewardIndicator) {
        _medalRewardIndicator->SetResourceType(ResourceType::OlympicMedal);
        _medalRewardIndicator->UpdateCounter(
            controller->Challenge().GetMedalPointsRewardAmount(*mission));
    }
    if (_lavrResourceIndicator) {
        _lavrResourceIndicator->SetResourceType(ResourceType::LaurelWreath);
        // A negative reward is shown as 0: -5 gives 0, while 5 stays 5.
        _lavrResourceIndicator->UpdateCounter(std::max(0, mission->LavrPointsReward()));
    }
}

// One icon per resource, only for a mission that wants several and does not hide them.
void GameEventLeaderboardSelectedMissionView::ShowRequiredResources() {
    if (!_missionRequiredResourcesRoot) {
        return;
    }
    // Relies on the caller having checked that both the slot and its mission exist, as UpdateInfo
    // does.
    const auto mission = _slot->ActiveSlotMission();
    const std::vector<ResourceType> resources = mission->GetActiveResources();
    // One resource gives no icons at all; three give three, unless the mission hides them.
    const bool shown = resources.size() > 1 && !mission->Mission().HideResourceIcons();
    Engine::Transform& root = _missionRequiredResourcesRoot->Transform();
    root.SceneObject()->SetActive(shown);
    _requiredResourceIcons.clear();
    // Old icons are cleared even when the row is to be hidden. Walking from the last child down
    // keeps the remaining indices valid if a destroyed child leaves the list at once, and
    // deactivating first hides the icon even if destruction comes later.
    for (int child = root.ChildCount() - 1; child >= 0; --child) {
        Engine::SceneObject* icon = root.GetChild(child).SceneObject().Get();
        icon->SetActive(false);
        EngineClassesExtensions::SafeDestroy(icon);
    }
    if (!shown || !_requiredResourcesTemplate) {
        return;
    }
    for (const ResourceType type : resources) {
        const Engine::Ref<Engine::UI::Image> icon =
            EngineClassesExtensions::Instantiate(*_requiredResourcesTemplate, &root);
        icon->SceneObject()->SetActive(true);
        // A resource without a sprite still adds an empty name, so the list keeps one entry per
        // icon, in the same order.
        _requiredResourceIcons.push_back(
            ShowSprite(*icon, GameSettings::Get().GetResourceIcon(type)));
    }
}

void GameEventLeaderboardSelectedMissionView::UpdateState(bool selected) {
    // Done before the early return, so an emptied slot also gets the normal colours back.
    RefreshTimerColors();
    if (_slot == nullptr) {
        StopCountdown();
        EngineClassesExtensions::SetActiveIfPresent(_inactiveMissionRoot, true);
        EngineClassesExtensions::SetActiveIfPresent(_activeMissionRoot, false);
        if (_timerText) {
            _timerText->SetText(kNoTimeText);
        }
        return;
    }
    EngineClassesExtensions::SetActiveIfPresent(_inactiveMissionRoot, !selected);
    EngineClassesExtensions::SetActiveIfPresent(_activeMissionRoot, selected);
    // With 90 seconds left the countdown starts; with zero or less it stays stopped. The callback
    // works out the time anew on each call instead of counting down from a stored value.
    if (GetTimeLeftZero().TotalSeconds() > 0 && _timer) {
        _timer->Start([this] { return GetTimeLeftZero(); });
    }
}

Runtime::TimeSpan GameEventLeaderboardSelectedMissionView::GetTimeLeftZero() const {
    const auto mission = _slot ? _slot->ActiveSlotMission() : nullptr;
    // Without a mission this is a default span, so callers need no separate check for a missing
    // slot.
    return mission ? mission->GetTimeLeft(TimeManager::UTCNow()) : Runtime::TimeSpan();
}

// A completed mission's colour wins over a failed one's, which wins over a running one's.
void GameEventLeaderboardSelectedMissionView::RefreshTimerColors() {
    // Begins from the normal colours, and each later check overwrites the earlier one, so the
    // order of the checks sets the priority. The caption changes only for a failed mission;
    // running and completed ones affect just the timer elements.
    Engine::Color timer = _normalTimerColor;
    Engine::Color caption = _timeLeftTextNormalColor;
    if (const auto mission = _slot ? _slot->ActiveSlotMission() : nullptr) {
        if (mission->IsInProgress()) {
            timer = _startedTimerColor;
        }
        if (mission->IsFailed()) {
            timer = _failedTimerColor;
            caption = _timeLeftTextFailedColor;
        }
        if (mission->IsCompleted()) {
            timer = _completedTimerColor;
        }
    }
    _timerColor = timer;
    if (_timerLeftText) {
        _timerLeftText->SetColor(caption);
    }
    for (const Engine::Ref<Engine::UI::Graphic>& element : _timerElements) {
        if (element) {
            element->SetColor(timer);
        }
    }
}

void GameEventLeaderboardSelectedMissionView::ShowMissionInfo() {
    if (const auto controller = _controller.lock()) {
        controller->OpenEventInfoScreen();
    }
}

bool GameEventLeaderboardSelectedMissionView::IsActiveShown() const {
    // A missing root counts as not shown.
    return _activeMissionRoot && _activeMissionRoot->ActiveSelf();
}

std::string GameEventLeaderboardSelectedMissionView::DescriptionKey() const {
    return _description ? _description->Key() : std::string();
}

std::string GameEventLeaderboardSelectedMissionView::ProgressText() const {
    return _progressText ? _progressText->Text() : std::string();
}

int GameEventLeaderboardSelectedMissionView::MedalReward() const {
    // Reads back what the indicator holds, not the mission, so it reflects the last ShowRewards; a
    // missing indicator gives 0.
    return _medalRewardIndicator ? _medalRewardIndicator->Count() : 0;
}

int GameEventLeaderboardSelectedMissionView::LaurelReward() const {
    return _lavrResourceIndicator ? _lavrResourceIndicator->Count() : 0;
}

std::string GameEventLeaderboardSelectedMissionView::TimerText() const {
    return _timerText ? _timerText->Text() : std::string();
}

bool GameEventLeaderboardSelectedMissionView::IsCountdownRunning() const {
    return _timer != nullptr && _timer->IsRunning();
}

void GameEventLeaderboardSelectedMissionView::StopCountdown() {
    if (_timer) {
        _timer->Stop(true);
    }
}

void GameEventLeaderboardSelectedMissionView::OnApplicationFocus(bool focused) {
    if (focused && _controller.lock() != nullptr) {
        // Refreshes everything with the same slot when focus returns, which recomputes the time
        // left from the current clock. The slot is passed as a copy of the pointer, so it survives
        // being moved back into _slot.
        UpdateView(_slot);
    }
}

void GameEventLeaderboardSelectedMissionView::OnDestroy() {
    // Both callbacks capture this, so they are released before the view goes away.
    _premiumPurchased.Reset();
    _infoTap.Reset();
    if (_timer) {
        _timer->Dispose();
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardSelectedMissionView)
ENGINE_COMPONENT_TYPE(GameEventLeaderboardSelectedMissionView)

}  // namespace Game
