/*
 * Draws the patrol record of the current save and turns its pending rewards into a claim. OnLoaded
 * wires the buttons, brings the rewards up to date and calls UpdateScreen, which redraws the whole
 * state; Update then polls about once a second and redraws when a step was added, the maximum time
 * was passed or the network returned. A claim and the close of the quick-earning screen end in the
 * same redraw. Tweens carry the screen as their id, so that Close and OnDestroy can kill them.
 */
#include "hero_screens/afk_raid/afk_raid_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hero_screens/afk_raid/quick_earning_screen.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/loot/loot_screen_opening.h"
#include "meta_screens/mail_gift_item.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/afk_patrol_data.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/game_save_services.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/afk_patrol_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

namespace {

using Loomwork::Timer::TimerFormatter;

// The tests step 0.4 s to get past either animation, so longer times here need more frames there.
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;

const GameSettings::AfkPatrolSettings& Settings() {
    return GameSettings::Get().AFKPatrolSettings();
}

// The local shared pointer ends with this call, so the result lasts only while something else
// keeps the area alive. Callers fetch it again for each use and do not store it; null means there
// is no missions area.
AfkPatrolData* Patrol() {
    const auto missions = CurrentSaveArea<MissionsArea>();
    return missions ? &missions->AfkPatrol() : nullptr;
}

// The time since `since` on the game clock, never below zero (a clock set back shows none).
Runtime::TimeSpan Since(Runtime::DateTime since) {
    return std::max(GameSaveServices::Current().UtcNow() - since, Runtime::TimeSpan::Zero());
}

template <class T>
void SetShown(const Engine::Ref<T>& component, bool shown) {
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void AfkRaidScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    // Close is overloaded; the parameter type of Subscribe picks the version without arguments.
    Subscribe(_closeButton, &AfkRaidScreen::Close);
    Subscribe(_shadeButton, &AfkRaidScreen::Close);
    Subscribe(_okButton, &AfkRaidScreen::Close);
    Subscribe(_claimRewardButton, &AfkRaidScreen::ClaimReward);
    Subscribe(_claimRewardWaitingButton, &AfkRaidScreen::ShowNoRewards);
    Subscribe(_quickEarningWaitingButton, &AfkRaidScreen::ShowQuickEarningWait);
    Subscribe(_quickEarningButton, &AfkRaidScreen::OpenQuickEarning);
    _views =
        AfkPatrolRewardViews(_resourceViewTemplate, _equipmentItemCardTemplate, _rewardsParent);
    SetDefaults();
    if (AfkPatrolData* patrol = Patrol()) {
        // The record is updated before the redraw, which shows just what the record holds; the
        // other way round, steps that fell due while the screen was closed would be missing at
        // first.
        patrol->UpdateAfkPatrolRewards();
        patrol->AfkPatrolScreenWasShowed();
    }
    UpdateScreen();
    if (_canvasGroup) {
        // The group takes no input until the scale tween completes. Both tweens run on unscaled
        // time, so the screen opens even while the game's time scale is zero.
        _canvasGroup->SetInteractable(false);
        Engine::Transform& body = _canvasGroup->Transform();
        body.SetLocalScale(Engine::Vector3::Zero());
        Engine::UI::UiTweens::Fade(*_canvasGroup, 1, kOpenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        Engine::TransformTweens::Scale(body, 1.0f, kOpenSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([this] { _canvasGroup->SetInteractable(true); });
    }
}

void AfkRaidScreen::Subscribe(const Engine::Ref<Loomwork::UI::LoomButton>& button,
                              void (AfkRaidScreen::*click)()) {
    if (button) {
        // A scoped subscription ends with its handle, so the handle must stay in _clicks for the
        // button to keep working.
        _clicks.push_back(button->OnClick.Subscribe([this, click] { (this->*click)(); }));
    }
}

// Copes with a missing patrol: the list is blank, the waiting state shows and quick earning is
// off. The quick-earning state taken from the counts here is provisional, as UpdateScreen replaces
// it with the record's own answer.
void AfkRaidScreen::SetDefaults() {
    SetShown(_resourceViewTemplate, false);
    SetShown(_equipmentItemCardTemplate, false);
    SetRewards();
    const AfkPatrolData* patrol = Patrol();
    SetQuickEarningEnabled(
        patrol != nullptr
        && (patrol->AfkPatrolSkippetsCount() >= 1 || patrol->AfkPatrolAdCount() > 0));
    SetTimers();
    SetPatrolTimer();
    ApplyNetworkState();
}

void AfkRaidScreen::SetRewards() {
    const AfkPatrolData* patrol = Patrol();
    const AfkPatrolData::ResourceRewards resources =
        patrol ? patrol->AfkPatrolResourceRewards() : AfkPatrolData::ResourceRewards{};
    const bool hasItems = patrol && !patrol->AfkPatrolEquipmentRewards().empty();
    // Either kind of reward makes the haul claimable: with no resources and one item, the claim
    // button shows and not the waiting one.
    SetWaiting(resources.empty() && !hasItems);
    // Items without resources make no views, yet the claim gives them.
    _views.Show(resources,
                patrol ? patrol->AfkPatrolEquipmentRewards() : std::vector<EquipmentItem>{});
}

void AfkRaidScreen::SetWaiting(bool waiting) {
    if (_waitingState) {
        _waitingState->SetActive(waiting);
    }
    SetShown(_claimRewardWaitingButton, waiting);
    SetShown(_claimRewardButton, !waiting);
}

void AfkRaidScreen::SetQuickEarningEnabled(bool enabled) {
    _quickEarningEnabled = enabled;
    SetShown(_quickEarningButton, enabled);
    SetShown(_quickEarningWaitingButton, !enabled);
}

// Both timers count down and stop at zero. The step timer runs from the patrol's start, not from
// the last step: with 10-minute steps, 4 minutes of patrol leave 6, and at 12 minutes the raw -2
// becomes zero and stays there until a new patrol.
void AfkRaidScreen::SetTimers() {
    const AfkPatrolData* patrol = Patrol();
    if (patrol == nullptr) {
        return;
    }
    const GameSettings::AfkPatrolSettings& settings = Settings();
    const Runtime::TimeSpan patrolled = Since(patrol->StartPatrolTime());
    float period = 1;
    _stepTimerText = TimerFormatter::ToTimerShortFormat(
        std::max(Runtime::TimeSpan::FromMinutes(settings.PatrolMinTime()) - patrolled,
                 Runtime::TimeSpan::Zero()),
        period, true);
    _quickEarningTimerText = TimerFormatter::ToTimerLongFormat(
        std::max(Runtime::TimeSpan::FromHours(settings.PatrolInstantRewardCooldownTimeInHrs())
                     - Since(patrol->AfkPatrolSkippetsSpentTime()),
                 Runtime::TimeSpan::Zero()),
        period);
    if (_claimRewardButtonTime) {
        _claimRewardButtonTime->SetText(_stepTimerText);
    }
    if (_quickEarningButtonTime) {
        _quickEarningButtonTime->SetText(_quickEarningTimerText);
    }
}

void AfkRaidScreen::SetPatrolTimer() {
    const AfkPatrolData* patrol = Patrol();
    if (patrol == nullptr) {
        return;
    }
    float period = 1;
    const Runtime::TimeSpan max =
        Runtime::TimeSpan::FromMinutes(Settings().PatrolMaxTimeInMinutes());
    // Counts up and stops at the maximum: with a limit of 60 minutes, a patrol of 75 shows 60.
    _patrolTimerText = ": "
                       + TimerFormatter::ToTimerFullFormat(
                           std::min(Since(patrol->StartPatrolTime()), max), period);
    if (_patrolTimer) {
        _patrolTimer->SetText(_patrolTimerText);
    }
}

// _online holds the state as of the last redraw. Update checks the network again only while it is
// false.
void AfkRaidScreen::ApplyNetworkState() {
    _online = Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
    for (const auto& group : {_okButtonCanvas, _noInternetCanvas}) {
        SetShown(group, !_online);
    }
    for (const auto& group : {_buttonsCanvas, _rewardsCanvas, _patrolTimerCanvas}) {
        SetShown(group, _online);
    }
}

void AfkRaidScreen::UpdateScreen() {
    SetDefaults();
    AfkPatrolData* patrol = Patrol();
    if (patrol == nullptr) {
        return;
    }
    // The step count and _patrolRunning are a snapshot of this redraw, against which Update
    // detects a change.
    _stepsAtRefresh = patrol->AfkPatrolStepsCount();
    // This comparison and the one in Update are opposites, so passing the maximum counts once:
    // with a limit of 60, a redraw at 59 stores true, the first poll past 60 redraws, and that
    // redraw stores false.
    _patrolRunning =
        Since(patrol->StartPatrolTime()).TotalMinutes() <= Settings().PatrolMaxTimeInMinutes();
    SetQuickEarningEnabled(patrol->IsPatrolQuickEarningAvailable());
}

void AfkRaidScreen::Update() {
    UIScreen::Update();
    if (IsClosing()) {
        return;
    }
    _pollSeconds += Engine::Time::DeltaTime();
    // Frame times add up and restart from zero, so polls are at least a second apart: frames of
    // 0.3 s poll on the fourth, at 1.2 s.
    if (_pollSeconds < 1) {
        return;
    }
    _pollSeconds = 0;
    // Offline, the patrol is left alone. The redraw on return also sets _online again, through
    // ApplyNetworkState, which brings the next poll back to the patrol.
    if (!_online) {
        if (Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable) {
            UpdateScreen();
        }
        return;
    }
    AfkPatrolData* patrol = Patrol();
    if (patrol == nullptr) {
        return;
    }
    const GameSettings::AfkPatrolSettings& settings = Settings();
    const bool stepDue =
        Since(patrol->PatrolLastStepTime()).TotalMinutes() > settings.PatrolMinTime();
    const bool maxReached =
        _patrolRunning
        && Since(patrol->StartPatrolTime()).TotalMinutes() > settings.PatrolMaxTimeInMinutes();
    if (stepDue || maxReached) {
        patrol->UpdateAfkPatrolRewards();
        // A due step asks the record to catch up, but only a changed count is worth a redraw,
        // since that destroys and rebuilds the reward views. Passing the maximum redraws even with
        // the same count; otherwise _patrolRunning would stay true and this would repeat at every
        // poll.
        if (patrol->AfkPatrolStepsCount() != _stepsAtRefresh || maxReached) {
            UpdateScreen();
            return;
        }
    }
    SetPatrolTimer();
}

void AfkRaidScreen::ClaimReward() {
    AfkPatrolData* patrol = Patrol();
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (patrol == nullptr || save == nullptr || IsClosing()) {
        return;
    }
    LootScreenParameters loot;
    for (const auto& [type, amount] : patrol->AfkPatrolResourceRewards()) {
        loot.Resources.emplace_back(type, amount);
        // Forced: the haul is the player's whatever room the bag has.
        (void)SaveArea<ResourceStorageArea>(save)->AddResource(
            std::string(PlayerStorage::kPlayerStorageId), type, amount, ClaimPlacement, true);
    }
    for (const EquipmentItem& item : patrol->AfkPatrolEquipmentRewards()) {
        // A new key per item: a record claimed twice never holds one item twice.
        auto collected = std::make_shared<EquipmentItem>(EquipmentItem::CopyOf(item));
        // The loot screen gets a separate object, copied before the move below empties
        // `collected`, so it does not share the one handed to the inventory.
        loot.EquipmentItems.push_back(std::make_shared<EquipmentItem>(*collected));
        SaveArea<EquipmentArea>(save)->CollectItem(std::move(collected), ClaimPlacement, false);
    }
    loot.Title =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(LootTitleKey);
    AnalyticsHelper::TrackAfkPatrolClaimReward(Since(patrol->StartPatrolTime()),
                                               patrol->AfkPatrolResourceRewards(),
                                               patrol->AfkPatrolEquipmentRewards());
    ShowLootScreen(std::move(loot));
    // The reset has to come last: the loops and the analytics call above read the record that it
    // resets. The redraw after it puts the waiting button in place of the claim button.
    patrol->AfkPatrolResetTime();
    UpdateScreen();
}

void AfkRaidScreen::OpenQuickEarning() {
    // One quick-earning screen at a time: a second tap while one opens or shows does nothing.
    if (IsClosing() || _quickEarningOpening
        || Loomwork::UI::UIScreenLayout::FindScreen<QuickEarningScreen>()) {
        return;
    }
    // Covers the gap between the request and the moment the screen can be found; the callback
    // clears it, and from then on FindScreen blocks a second opening. Both callbacks hold weak
    // references, because the raid screen may be gone when they run.
    _quickEarningOpening = true;
    QuickEarningScreen::Show(
        {}, false, {},
        [weak = std::weak_ptr<AfkRaidScreen>(Engine::Ref<AfkRaidScreen>::From(this).Shared())](
            QuickEarningScreen& quickEarning) {
            const Engine::Ref<AfkRaidScreen> self(weak.lock());
            if (!self) {
                return;
            }
            self->_quickEarningOpening = false;
            // Refreshed as the quick earning starts closing, so its payments show at once.
            self->_quickEarningClosing =
                quickEarning.ScreenClosing().Subscribe([weak](QuickEarningScreen&) {
                    const Engine::Ref<AfkRaidScreen> raid(weak.lock());
                    if (raid && !raid->IsClosing()) {
                        raid->UpdateScreen();
                    }
                });
        });
}

void AfkRaidScreen::ShowNoRewards() {
    MissionServices::Current().ShowMessage(NoRewardsKey, ToastSeconds);
}

void AfkRaidScreen::ShowQuickEarningWait() {
    MissionServices::Current().ShowMessage(QuickEarningWaitKey, ToastSeconds);
}

// Closes in two stages: the screen is marked as closing, which holds off Update and the claim, and
// the base Close follows with the same result once the shrink completes. Without a canvas group
// there is nothing to animate, so the base Close runs at once.
void AfkRaidScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (!BeginClosing()) {
        return;
    }
    // The opening tweens may still be running. Left alive, they would pull the fade and scale the
    // other way, and their completion would make the group interactable again.
    Engine::Tweens::Kill(this);
    ClosingStarted();
    if (!_canvasGroup) {
        UIScreen::Close(result);
        return;
    }
    _canvasGroup->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, kCloseSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0.0f, kCloseSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<AfkRaidScreen>::From(this), result] {
            if (self) {
                // The qualified name runs the base version; a plain Close would come back into
                // this override.
                self->UIScreen::Close(result);
            }
        });
}

// The subscription and the tweens end before the base teardown, so their callbacks do not reach a
// screen that is being destroyed.
void AfkRaidScreen::OnDestroy() {
    _quickEarningClosing.Reset();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(AfkRaidScreen)

void RegisterAfkRaidScreenComponentTypes() {
    // Registers both raid screens, so one call serves scenes that name either.
    Engine::ComponentTypes::Register<AfkRaidScreen>();
    Engine::ComponentTypes::Register<QuickEarningScreen>();
}

}  // namespace Game
