/*
 * Keeps a card's state in step with its mission. Initialize fills it, a routine refreshes the
 * progress each second while the card is enabled, and the mission's completion event runs
 * SyncState again, which works out the buttons and locks from completed, taken and premium.
 * Initialize and OnEnable both call Listen, which subscribes only when the card is enabled and has
 * a mission, so either may come first. Claims of both tracks meet in OnTakeRewardClick.
 */
#include "missions/passes/pass_mission_view.h"

#include <cstdio>
#include <utility>

#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/pass_mission_holder.h"
#include "missions/passes/pass_screen_services.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "save/current_save.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "settings/daily_missions_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/timer_controller.h"

namespace Game {
namespace {

// The span's hours, minutes and seconds, its days dropped: "hh:mm:ss".
std::string HoursMinutesSeconds(const Runtime::TimeSpan& span) {
    // "hh:mm:ss" takes 9 bytes with its terminator; snprintf would cut a longer text at 15
    // characters. 2 days 3 h 4 min 5 s gives "03:04:05".
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", span.Hours(), span.Minutes(),
                  span.Seconds());
    return text;
}

void PassTutorialSeen() {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    // Written only while the flag is still unset; without a save nothing is kept.
    if (save && !save->IsFarmPassRewardClaimTutorialPassed()) {
        save->SetIsFarmPassRewardClaimTutorialPassed(true);
    }
}

}  // namespace

void PassMissionView::Awake() {
    _completedFlareDelay = Engine::Random::Range(4.0f, 8.0f);
}

void PassMissionView::OnEnable() {
    _enabled = true;
    _progressionRoutine = StartRoutine(ProgressionRoutine());
    _premiumColors = _mission && _mission->IsPremium();
    Listen();
}

void PassMissionView::OnDisable() {
    _enabled = false;
    StopRoutine(_progressionRoutine);
    StopListening();
}

void PassMissionView::OnDestroy() {
    StopListening();
    Behaviour::OnDestroy();
}

void PassMissionView::Listen() {
    // A second call, on a new fill or enable, replaces the subscription instead of adding one.
    StopListening();
    if (_enabled && _mission) {
        _listened = _mission;
        _completed = _mission->WasCompleted.Subscribe(this, &PassMissionView::OnMissionCompleted);
    }
}

void PassMissionView::StopListening() {
    // The event lives inside the mission, and `_listened` may be its last owner, so the
    // subscription goes first.
    _completed.Reset();
    _listened.reset();
}

Engine::Routine PassMissionView::ProgressionRoutine() {
    while (true) {
        co_yield Engine::WaitForSeconds{RefreshSeconds};
        RefreshProgress();
    }
}

void PassMissionView::OnMissionCompleted(PassMissionHolder& mission) {
    if (_mission && mission.Id() == _mission->Id()) {
        // The event tells nothing of premium, so the flag of the last sync is used again.
        SyncState(_isPremiumBought);
    }
}

void PassMissionView::Initialize(Setup setup) {
    _season = std::move(setup.season);
    _farmPassTimer = std::move(setup.farmPassTimer);
    _mission = std::move(setup.mission);
    _hasResourceContainer = setup.hasResourceContainer;
    _takeRewardButton = std::move(setup.takeRewardButton);
    _takeRewardPremiumButton = std::move(setup.takeRewardPremiumButton);
    // Drops the click subscriptions of an earlier fill; a reused button would otherwise run its
    // tap twice.
    _clicks.clear();
    if (_takeRewardButton) {
        _clicks.push_back(_takeRewardButton->OnClick.Subscribe([this] { TapTakeReward(); }));
    }
    if (_takeRewardPremiumButton) {
        _clicks.push_back(
            _takeRewardPremiumButton->OnClick.Subscribe([this] { TapTakeRewardPremium(); }));
    }
    // Comes before the mission check, so a fill without a mission also stops following the old
    // one.
    Listen();
    if (!_mission) {
        return;
    }
    if (!setup.rewardIcon.empty()) {
        _rewardIcon = std::move(setup.rewardIcon);
    }
    const std::shared_ptr<Loomwork::Timer::TimerController> timer = _farmPassTimer.lock();
    _viewInitPassDay = timer ? timer->GetCurrentTimeSpan().TotalDays() : 0;
    const bool premiumBought = _season && _season->IsPremiumPurchased();
    const std::string* key =
        GameSettings::Get().DailyMissionViewSettings().GetDescriptionKey(_mission->Id());
    _descriptionKey = key != nullptr ? *key : std::string();
    _progressShown = _mission->Progress();
    _targetShown = _mission->Target();
    _rewardText = std::to_string(setup.reward);
    if (_mission->IsCompleted()) {
        _completedLock = _mission->RewardWasTaken();
    }
    _resourceIcons.clear();
    if (!_mission->Mission().HideResourceIcons()) {
        _resourceIcons = _mission->GetActiveResources();
    }
    SyncState(premiumBought);
}

void PassMissionView::SyncState(bool isPremiumBought) {
    RefreshProgress();
    _isPremiumBought = isPremiumBought;
    if (!_mission) {
        return;
    }
    const bool completed = _mission->IsCompleted();
    const bool taken = _mission->RewardWasTaken();
    const bool premium = _mission->IsPremium();
    // `_takeRewardPremium` does not ask whether premium is bought: the button shows either way,
    // and TapTakeRewardPremium then claims or offers premium.
    _takeReward = completed && !taken && !premium;
    _takeRewardPremium = completed && !taken && premium;
    _shine = completed && !taken;
    _locked = !completed;
    _completedLock = completed && taken;
    ShowClaimButtons();
}

void PassMissionView::ShowClaimButtons() {
    if (_takeRewardButton) {
        _takeRewardButton->SceneObject()->SetActive(_takeReward);
    }
    if (_takeRewardPremiumButton) {
        _takeRewardPremiumButton->SceneObject()->SetActive(_takeRewardPremium);
    }
}

void PassMissionView::RefreshProgress() {
    if (!_mission) {
        return;
    }
    _progressShown = _mission->Progress();
    if (!_mission->IsCompleted()) {
        return;
    }
    _completedLock = _mission->RewardWasTaken();
    RefreshCountdown();
}

void PassMissionView::RefreshCountdown() {
    const std::shared_ptr<Loomwork::Timer::TimerController> timer = _farmPassTimer.lock();
    if (!timer) {
        _timeTillUnlock = UnknownTime;
        return;
    }
    const Runtime::TimeSpan remaining = timer->GetCurrentTimeSpan();
    // Days() is whole days, and the cast below drops the fraction to match. Filled at 12.4 days
    // left, the card holds day 12: at 12 d 00:00:01 it reads "00:00:01", and from 11 d 23:59:59 on
    // the days differ, so DayOverTime and the refresh label take over.
    const int day = remaining.Days();
    const int initialDay = static_cast<int>(_viewInitPassDay);
    const bool sameDay = day == initialDay;
    _timeTillUnlock = sameDay ? HoursMinutesSeconds(remaining) : DayOverTime;
    _timerContainer = sameDay;
    _refreshLabel = !sameDay;
}

void PassMissionView::PlayGetRewardFx() {
    if (!_mission || !_mission->IsCompleted() || _mission->RewardWasTaken()) {
        return;
    }
    // The conditional picks the counter itself, so the increment lands in the field.
    ++(_mission->IsPremium() ? _premiumFlares : _basicFlares);
}

void PassMissionView::TapTakeReward() {
    OnTakeRewardClick();
}

void PassMissionView::TapTakeRewardPremium() {
    if (_isPremiumBought) {
        OnTakeRewardClick();
        return;
    }
    // With no such screen open the offer is skipped, but the tutorial still counts as seen.
    if (const Engine::Ref<FarmPassScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<FarmPassScreen>()) {
        screen->OnPremiumRequested();
    }
    PassTutorialSeen();
}

void PassMissionView::TapLocked() {
    PassScreenServices::Current().ShowMessage(LockedKey, MessageSeconds);
}

void PassMissionView::TapCard() {
    if (_completedLock) {
        PassScreenServices::Current().ShowMessage(WaitKey, MessageSeconds);
    }
}

void PassMissionView::OnTakeRewardClick() {
    PassTutorialSeen();
    // Checked again here, as the taps are public and can come while no button is shown; the
    // tutorial mark above is set even when the claim is refused.
    if (!_mission || !_mission->IsCompleted() || _mission->RewardWasTaken()
        || (_mission->IsPremium() && !_isPremiumBought)) {
        return;
    }
    // Held: the claim's listeners may refill or drop this card.
    const std::shared_ptr<PassMissionHolder> mission = _mission;
    mission->TakeReward(true);
    _completedLock = true;
    _shine = false;
    _takeReward = false;
    _takeRewardPremium = false;
    // The flags alone move no widget; this carries them to the button objects.
    ShowClaimButtons();
    RefreshProgress();
    if (_hasResourceContainer) {
        ++_rewardFlights;
    }
}

}  // namespace Game
