/*
 * Shows the running event's missions as a sorted list of views and handles their rewards and the
 * purchase of pass tiers. The page builds the list from the current controller when it is enabled
 * or the daily data resets, and hands each view a mission, the tiers already bought and a purchase
 * callback. A view polls its mission for progress and raises a signal when its reward is taken,
 * which the page answers by having the parent event screen grant it. Purchase signals from the
 * controller go the other way, through the page to the views.
 */
#include "events_ui/game_event_screen_missions_page.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_screen_base.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/sound/haptic_service_extensions.h"
#include "extensions/sound/i_haptic_service.h"
#include "host/app_host/service_singleton.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "resources/reward_settings.h"
#include "save/game_event_active_mission.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "settings/daily_missions_settings.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {
GameEventMissionView::GameEventMissionView() = default;

GameEventMissionView::~GameEventMissionView() = default;

// Can run again on the same view, since the page reuses views by position; each run replaces the
// mission and the button handlers. With a null mission the buttons are wired but the texts are
// left as they are.
void GameEventMissionView::Initialize(std::shared_ptr<GameEventActiveMission> mission, Tiers bought,
                                      int rewardAmount, ResourceType rewardType,
                                      PurchaseCallback purchase) {
    _mission = std::move(mission);
    _bought = bought;
    _purchase = std::move(purchase);
    _rewardAmount = rewardAmount;
    _rewardResourceType = rewardType;
    // Made once and kept when the view is reused, so a second Initialize attaches no further
    // timer.
    if (_timer == nullptr && _timerView) {
        _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
        _timerView->Attach(_timer);
    }
    if (_takeRewardButton) {
        _takeTap = _takeRewardButton->OnClick.Subscribe([this] { OnTakeRewardClick(); });
    }
    // These handles are appended, so the old ones must go first. Otherwise a view initialized
    // twice would run the purchase twice for one tap.
    _purchaseTaps.clear();
    for (const auto* button :
         {&_purchasePremiumButton, &_purchaseMegaPremiumButton, &_purchaseSuperPremiumButton}) {
        if (*button) {
            // What is bought depends on the mission's tier flags and not on which of the three
            // buttons was tapped. The mission and the callback are read at the time of the tap.
            _purchaseTaps.push_back((*button)->OnClick.Subscribe([this] {
                if (_purchase && _mission != nullptr) {
                    _purchase({.premium = _mission->IsPremium(),
                               .megaPremium = _mission->IsMegaPremium(),
                               .superPremium = _mission->IsSuperPremium()});
                }
            }));
        }
    }
    if (_lockButton) {
        _lockTap = _lockButton->OnClick.Subscribe(
            [] { GameSaveServices::Current().ShowAlert(kNotCompletedKey, kAlertSeconds); });
    }
    if (_lockTimerButton) {
        _lockTimerTap = _lockTimerButton->OnClick.Subscribe(
            [] { GameSaveServices::Current().ShowAlert(kNotReadyKey, kAlertSeconds); });
    }
    if (_mission == nullptr) {
        return;
    }
    // Names each button after its mission, so a mission with id "m1" gets "TakeReward_m1". This
    // runs after the null check because it needs the id.
    for (const auto& [button, name] :
         {std::pair{&_takeRewardButton, "TakeReward_"},
          std::pair{&_purchasePremiumButton, "PurchasePremium_"},
          std::pair{&_purchaseMegaPremiumButton, "PurchaseMegaPremium_"},
          std::pair{&_purchaseSuperPremiumButton, "PurchaseSuperPremium_"}}) {
        if (*button) {
            (*button)->SceneObject()->SetName(name + _mission->Id());
        }
    }
    // Null when the settings have no description for this id; the raw id is shown then.
    const std::string* key =
        GameSettings::Get().DailyMissionViewSettings().GetDescriptionKey(_mission->Id());
    if (_description) {
        _description->SetText(
            key != nullptr
                ? Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(*key)
                : _mission->Id());
    }
    if (_rewardCount) {
        _rewardCount->SetText(std::to_string(rewardAmount));
    }
    // Must come before SyncProgress. A reused view may still show the countdown of its former
    // mission, and SyncProgress returns early for a completed mission while that layout is active.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_nextTimeLayout, false);
    SyncProgress();
}

// Brings the text and the buttons in line with the mission. It runs from Initialize, from the
// polling routine and at the start of SyncState, so it has to be harmless when nothing has
// changed.
void GameEventMissionView::SyncProgress() {
    if (_mission == nullptr) {
        return;
    }
    // With the reward taken and the countdown up there is nothing left to update. Going on would
    // switch the take button on and then off again at each poll.
    if (_mission->IsCompleted() && _nextTimeLayout && _nextTimeLayout->ActiveSelf()) {
        return;
    }
    if (_progress) {
        // Progress is capped for display, so 12 of 10 reads "10/10".
        _progress->SetText(std::to_string(std::min(_mission->Progress(), _mission->Target())) + "/"
                           + std::to_string(_mission->Target()));
    }
    // Comes before SetCompletedView, which hides the buttons again once the reward was taken. In
    // the reverse order the take button would stay visible beside the countdown.
    UpdateTakeButton();
    if (_mission->IsCompleted()) {
        SetCompletedView(_mission->RewardWasTaken());
    }
}

// Names the purchase button for a tier the mission needs and the player lacks, or Take if none is
// lacking. The last match wins: a mission that needs mega and super, with neither owned, gives
// PurchaseSuperPremium.
GameEventMissionView::Button GameEventMissionView::MissingTierButton() const {
    Button shown = Button::Take;
    if (_mission == nullptr) {
        return shown;
    }
    for (const auto& [needed, owned, button] :
         {std::tuple{_mission->IsPremium(), _bought.premium, Button::PurchasePremium},
          std::tuple{_mission->IsMegaPremium(), _bought.megaPremium, Button::PurchaseMegaPremium},
          std::tuple{_mission->IsSuperPremium(), _bought.superPremium,
                     Button::PurchaseSuperPremium}}) {
        if (needed && !owned) {
            shown = button;
        }
    }
    return shown;
}

bool GameEventMissionView::OwnsTier() const {
    // Take here means just that no tier is missing. It doesn't say that the mission is completed,
    // so callers check that themselves.
    return MissingTierButton() == Button::Take;
}

// Shows at most one of the four buttons. An uncompleted mission gives Locked, which matches none
// of them, and the lock object is shown instead.
void GameEventMissionView::UpdateTakeButton() {
    const bool completed = _mission != nullptr && _mission->IsCompleted();
    const Button shown = completed ? MissingTierButton() : Button::Locked;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_lockTakeRewardButton,
                                                                  !completed);
    for (const auto& [button, kind] :
         {std::pair{&_takeRewardButton, Button::Take},
          std::pair{&_purchasePremiumButton, Button::PurchasePremium},
          std::pair{&_purchaseMegaPremiumButton, Button::PurchaseMegaPremium},
          std::pair{&_purchaseSuperPremiumButton, Button::PurchaseSuperPremium}}) {
        if (*button) {
            (*button)->SceneObject()->SetActive(shown == kind);
        }
    }
}

void GameEventMissionView::SetCompletedView(bool wasRewardTaken) {
    if (!wasRewardTaken) {
        return;
    }
    // A running countdown is left alone, so repeated calls don't restart it. The callback looks up
    // the controller each time it is asked and gives a zero span when there is none.
    if (_timer != nullptr && !_timer->IsRunning()) {
        _timer->Start([] {
            const auto controller = CurrentGameEventsController();
            return controller ? controller->GetTimeLeftToDailyDataUpdate() : Runtime::TimeSpan();
        });
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_lockTakeRewardButton, false);
    for (const auto* button : {&_takeRewardButton, &_purchasePremiumButton,
                               &_purchaseMegaPremiumButton, &_purchaseSuperPremiumButton}) {
        if (*button) {
            (*button)->SceneObject()->SetActive(false);
        }
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_nextTimeLayout, true);
}

// Applies newly bought tiers to a view already on screen. For a completed premium mission the
// shown button is PurchasePremium before; once premium is owned it becomes Take, and the unlock is
// counted after a delay.
void GameEventMissionView::SyncState(Tiers bought, int index) {
    SyncProgress();
    // Has to be read before `_bought` changes, as it tells whether a purchase was on offer. The
    // new tiers are stored even if the method then returns early, so a mission completed later
    // sees them.
    const Button before = ShownButton();
    const bool offered =
        before != Button::Take && before != Button::Locked && before != Button::NextTime;
    _bought = bought;
    const bool tiered =
        _mission != nullptr
        && (_mission->IsPremium() || _mission->IsMegaPremium() || _mission->IsSuperPremium());
    if (!tiered || !OwnsTier() || !offered) {
        return;
    }
    UpdateTakeButton();
    // A hidden view gets its new button but no delayed unlock.
    if (!SceneObject()->ActiveInHierarchy()) {
        return;
    }
    // Drops an unlock still waiting from an earlier purchase, so that the two don't both count.
    Engine::Tweens::Kill(this);
    // The delay grows with the place in the list: index 0 goes at once, index 2 after two steps.
    // Unscaled time keeps it running while the game's time is slowed or paused.
    Engine::Tweens::Sequence()
        .AppendInterval(kUnlockStepSeconds * static_cast<float>(index))
        .AppendCallback([this] { ++_unlockPlays; })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Reads the state from the scene objects and not from the mission. The countdown is checked first,
// and Locked is the answer when nothing else is active.
GameEventMissionView::Button GameEventMissionView::ShownButton() const {
    if (_nextTimeLayout && _nextTimeLayout->ActiveSelf()) {
        return Button::NextTime;
    }
    if (_takeRewardButton && _takeRewardButton->SceneObject()->ActiveSelf()) {
        return Button::Take;
    }
    for (const auto& [button, kind] :
         {std::pair{&_purchasePremiumButton, Button::PurchasePremium},
          std::pair{&_purchaseMegaPremiumButton, Button::PurchaseMegaPremium},
          std::pair{&_purchaseSuperPremiumButton, Button::PurchaseSuperPremium}}) {
        if (*button && (*button)->SceneObject()->ActiveSelf()) {
            return kind;
        }
    }
    return Button::Locked;
}

// Checks everything again at the tap, because the buttons are refreshed by polling and may lag
// behind the mission. A second tap stops at RewardWasTaken.
void GameEventMissionView::OnTakeRewardClick() {
    if (_mission == nullptr || !_mission->IsCompleted() || _mission->RewardWasTaken()
        || !OwnsTier()) {
        return;
    }
    _mission->TakeReward(true);
    // The take is felt; a game without haptics takes it all the same.
    if (const auto haptics =
            Halden::Ioc::ServiceNullableSingleton<Loomwork::IHapticService>::Instance()) {
        Loomwork::HapticServiceExtensions::DoSuccess(*haptics);
    }
    SetCompletedView(true);
    // Raised last, when the mission is marked as taken and the view shows its countdown. The page
    // then reads the reward's type and amount from this view.
    RewardTaken.Raise();
}

void GameEventMissionView::OnEnable() {
    // Stops a routine that may still be held before starting another, so that one poll runs per
    // view.
    StopRoutine(_sync);
    _sync = StartRoutine(SyncEvery());
}

// Waits first and syncs afterwards, as Initialize has already done the first sync. The loop has no
// end of its own; OnDisable stops it.
Engine::Routine GameEventMissionView::SyncEvery() {
    while (true) {
        co_yield Engine::WaitForSeconds{kSyncSeconds};
        SyncProgress();
    }
}

void GameEventMissionView::OnDisable() {
    StopRoutine(_sync);
}

void GameEventMissionView::OnDestroy() {
    // The delayed callback captures this view, so it must not outlive it. The id is the one
    // SyncState gives the sequence.
    Engine::Tweens::Kill(this);
    _takeTap.Reset();
    _purchaseTaps.clear();
    _lockTap.Reset();
    _lockTimerTap.Reset();
    if (_timer != nullptr) {
        _timer->Stop(true);
        _timer->Dispose();
        _timer.reset();
    }
}

// Ranks a mission for sorting when there is a single premium tier. The lock is tested first, so a
// premium mission without the purchase counts as locked whatever its reward state. An uncompleted
// premium mission gets NotStartedPremium even with some progress.
GameEventMissionView::Order
GameEventScreenMissionsPage::GetMissionOrder(const GameEventActiveMission& mission,
                                             bool isPremiumPurchased) {
    if (mission.IsPremium() && !isPremiumPurchased) {
        return mission.IsCompleted() ? Order::LockedCompleted : Order::Locked;
    }
    if (mission.RewardWasTaken()) {
        return Order::RewardTaken;
    }
    if (mission.IsCompleted()) {
        return Order::Completed;
    }
    return mission.IsPremium() ? Order::NotStartedPremium : Order::InProgress;
}

// The same ranking for the pass with mega and super tiers; the plain premium flag plays no part. A
// mission flagged for both stays locked until both are bought, and then ranks as mega, which is
// tested before super.
GameEventMissionView::Order
GameEventScreenMissionsPage::GetMegaPassMissionOrder(const GameEventActiveMission& mission,
                                                     bool isMegaPremiumPurchased,
                                                     bool isSuperPremiumPurchased) {
    if ((mission.IsMegaPremium() && !isMegaPremiumPurchased)
        || (mission.IsSuperPremium() && !isSuperPremiumPurchased)) {
        return mission.IsCompleted() ? Order::LockedCompleted : Order::Locked;
    }
    if (mission.RewardWasTaken()) {
        return Order::RewardTaken;
    }
    if (mission.IsCompleted()) {
        return Order::Completed;
    }
    if (mission.IsMegaPremium()) {
        return Order::NotStartedMegaPremium;
    }
    return mission.IsSuperPremium() ? Order::NotStartedSuperPremium : Order::InProgress;
}

void GameEventScreenMissionsPage::SortMissions(
    std::vector<std::shared_ptr<GameEventActiveMission>>& missions, bool isTriplePass,
    bool isPremiumPurchased, bool isMegaPremiumPurchased, bool isSuperPremiumPurchased) {
    const auto key = [&](const GameEventActiveMission& mission) {
        return isTriplePass ? GetMegaPassMissionOrder(mission, isMegaPremiumPurchased,
                                                      isSuperPremiumPurchased)
                            : GetMissionOrder(mission, isPremiumPurchased);
    };
    // The declared sequence of the Order values decides first. Within one rank the mission nearer
    // its target leads, 0.8 before 0.3, and equal ones keep the order in which the controller
    // lists them.
    std::ranges::stable_sort(missions, [&](const auto& left, const auto& right) {
        const Order a = key(*left);
        const Order b = key(*right);
        return a != b ? a < b : left->ProgressNormalized() > right->ProgressNormalized();
    });
}

void GameEventScreenMissionsPage::OnEnable() {
    const auto controller = CurrentGameEventsController();
    if (controller == nullptr) {
        return;
    }
    // Subscribes once however often the page is enabled. Without a controller the method has
    // returned above with the flag unset, so the next enable tries again.
    if (!_pageWasInitialized) {
        _pageWasInitialized = true;
        const auto rebuild = [this](IGameEventsController&) {
            UpdateMissionViews();
        };
        _subscriptions.push_back(controller->EventPerDayDataReset.Subscribe(rebuild));
        const auto unlock = [this] {
            UnlockPurchasedViews();
        };
        _subscriptions.push_back(controller->MegaPremiumPurchased.Subscribe(
            [unlock](IGameEventsController&) { unlock(); }));
        _subscriptions.push_back(controller->SuperPremiumPurchased.Subscribe(
            [unlock](IGameEventsController&) { unlock(); }));
        // This signal passes no controller, unlike the two above, so `unlock` fits it without a
        // wrapper.
        _subscriptions.push_back(controller->PremiumPurchased.Subscribe(unlock));
    }
    UpdateMissionViews();
}

// Matches the views to the sorted missions by position: surplus views are destroyed, missing ones
// created, and each is initialized anew. With no controller or no missions settings the list is
// empty and all views go.
void GameEventScreenMissionsPage::UpdateMissionViews() {
    const auto controller = CurrentGameEventsController();
    const GameEventMissionsSettings* settings =
        controller ? controller->GetActiveEventMissionsSettings() : nullptr;
    std::vector<std::shared_ptr<GameEventActiveMission>> missions;
    // Missions are collected just when settings exist, so the loop below may use `settings`
    // without a check: it has no entries otherwise.
    if (settings != nullptr) {
        for (const auto& entry : controller->Missions().ActiveMissions()) {
            if (entry && entry->Mission) {
                missions.push_back(entry->Mission);
            }
        }
    }
    const GameEventMissionView::Tiers bought = BoughtTiers();
    SortMissions(missions, controller && controller->IsTriplePassEnabled(), bought.premium,
                 bought.megaPremium, bought.superPremium);
    while (_missionViews.size() > missions.size()) {
        // Both vectors run in step, one handle for each view. The handle goes first because its
        // callback holds a plain pointer to the view.
        _rewardFlights.pop_back();
        Engine::Object::Destroy(_missionViews.back()->SceneObject().Get());
        _missionViews.pop_back();
    }
    for (std::size_t index = 0; index < missions.size(); ++index) {
        if (index == _missionViews.size()) {
            // Without a template no view can be made, so the list ends with those already there,
            // which have been updated by then.
            if (!_missionViewSource) {
                return;
            }
            Engine::Ref<GameEventMissionView> view =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_missionViewSource, _missionsRoot ? &_missionsRoot->Transform() : nullptr);
            view->SceneObject()->SetActive(true);
            _missionViews.push_back(view);
            GameEventMissionView* flown = view.Get();
            _rewardFlights.push_back(
                view->RewardTaken.Subscribe([this, flown] { FlyReward(*flown); }));
        }
        const GameEventActiveMission& mission = *missions[index];
        // The reward depends on the mission's type and its tier flags, so missions of one type can
        // pay differently by tier.
        const RewardSettings& reward =
            settings->GetMissionReward(mission.Mission().Type(), mission.IsPremium(),
                                       mission.IsMegaPremium(), mission.IsSuperPremium());
        _missionViews[index]->SceneObject()->SetName("EventMission_" + mission.Id());
        // A reward that is not a resource is passed as None, which FlyReward takes as nothing to
        // fly.
        _missionViews[index]->Initialize(
            missions[index], bought, reward.Amount(),
            reward.RewardType() == RewardType::Resource ? reward.ResourceType()
                                                        : ResourceType::None,
            [this](const GameEventMissionView::Tiers& tiers) {
                static_cast<void>(
                    OnPurchasePremiumClicked(tiers.premium, tiers.megaPremium, tiers.superPremium));
            });
    }
}

// Updates the views where they stand, without sorting again; the new ranks take effect at the next
// UpdateMissionViews. The index staggers the unlocks down the list.
void GameEventScreenMissionsPage::UnlockPurchasedViews() {
    const GameEventMissionView::Tiers bought = BoughtTiers();
    for (std::size_t index = 0; index < _missionViews.size(); ++index) {
        _missionViews[index]->SyncState(bought, static_cast<int>(index));
    }
}

GameEventMissionView::Tiers GameEventScreenMissionsPage::BoughtTiers() {
    const auto controller = CurrentGameEventsController();
    if (controller == nullptr) {
        return {};
    }
    return {.premium = controller->IsActiveEventPremiumPurchased(),
            .megaPremium = controller->IsActiveEventMegaPremiumPurchased(),
            .superPremium = controller->IsActiveEventSuperPremiumPurchased()};
}

// False also means that the page has no event screen above it. The views' callback drops the
// result.
bool GameEventScreenMissionsPage::OnPurchasePremiumClicked(bool isPremium, bool isMegaPremium,
                                                           bool isSuperPremium) {
    const auto screen = SceneObject()->GetComponentInParent<GameEventScreenBase>();
    return screen && screen->OnPurchasePremiumClicked(isPremium, isMegaPremium, isSuperPremium);
}

void GameEventScreenMissionsPage::FlyReward(const GameEventMissionView& view) const {
    const auto screen = SceneObject()->GetComponentInParent<GameEventScreenBase>();
    if (!screen || view.RewardResourceType() == ResourceType::None || view.RewardAmount() <= 0) {
        return;
    }
    const ResourceType type = view.RewardResourceType();
    const auto controller = CurrentGameEventsController();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    // A resource that belongs to the event gets no explicit target. Other resources fly to the
    // common target if the page has one.
    const bool eventsOwn = settings != nullptr
                           && std::ranges::any_of(settings->EventResources(),
                                                  [type](const GameEventResource& resource) {
                                                      return resource.GetResourceType() == type;
                                                  });
    screen->GrantReward(view.Transform().Position(),
                        {ResourceSet::Create(type, view.RewardAmount())}, kRewardFlightPlacement,
                        !eventsOwn && _commonResourcesTarget ? &_commonResourcesTarget->Transform()
                                                             : nullptr);
}

// Each locker is kept once however often it is added, so a single removal releases it.
void GameEventScreenMissionsPage::AddScrollLocker(const Engine::Ref<Engine::SceneObject>& locker) {
    if (std::ranges::find(_scrollLockers, locker) == _scrollLockers.end()) {
        _scrollLockers.push_back(locker);
    }
    if (_missionScroll) {
        _missionScroll->SetVertical(false);
    }
}

void GameEventScreenMissionsPage::RemoveScrollLocker(
    const Engine::Ref<Engine::SceneObject>& locker) {
    std::erase(_scrollLockers, locker);
    if (_missionScroll) {
        // Scrolling returns when the last locker has gone: with two of them, removing the first
        // leaves it off.
        _missionScroll->SetVertical(_scrollLockers.empty());
    }
}

void GameEventScreenMissionsPage::OnDestroy() {
    // The handlers capture this page and stay subscribed while it is disabled, so they have to end
    // here.
    _subscriptions.clear();
}

RUNTIME_RECORD_CONVERSIONS(GameEventMissionView)
ENGINE_COMPONENT_TYPE(GameEventMissionView)
RUNTIME_RECORD_CONVERSIONS(GameEventScreenMissionsPage)
ENGINE_COMPONENT_TYPE(GameEventScreenMissionsPage)

}  // namespace Game
