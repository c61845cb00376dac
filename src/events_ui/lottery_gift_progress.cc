/*
 * Counts steps towards the current chest, saves them, and gives the chest once its distance is
 * reached. AddProgress, Init and OnEnable can each find the bar full; they all go through
 * TriggerRewardSequence, which lets one sequence run at a time. RewardSequence waits for the
 * board, gives the resources, saves the next chest's start and opens the loot screen, whose end
 * leads to OnRewardCollected. The view class only draws what it is told and passes the preview tap
 * on as an event.
 */
#include "events_ui/lottery_gift_progress.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "events/game_event_reward_screens.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/lottery_view.h"
#include "hud/game/preview_bubbles.h"
#include "minigames/lottery/lottery_analytic_helper.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings_fwd.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game::Lottery {
namespace {

constexpr const char* kTitleKey = "your_reward_key";

template <class Part>
void ShowGiftPart(const Engine::Ref<Part>& part, bool shown) {
    if (part) {
        part->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void LotteryGiftProgressView::Start() {
    if (_btnPreview) {
        _previewTap = _btnPreview->OnClick.Subscribe([this] { ChestPreviewClicked.Raise(); });
    }
    const std::shared_ptr<GameEventsController> controller = GameEventsController::Current();
    const Engine::Ref<GameEventViewContent> looks =
        controller ? controller->ActiveEventViewContent() : nullptr;
    // Without an icon of the event's own, the chest keeps the sprite it already has.
    if (_chest && looks && looks->ProgressBarChestIcon()) {
        _chest->SetSprite(looks->ProgressBarChestIcon());
    }
}

void LotteryGiftProgressView::OnDestroy() {
    // The tween works on the fill image, so it must not outlive the view.
    _fillTween.Kill();
    _previewTap.Reset();
}

void LotteryGiftProgressView::SetProgress(int progress, int maxValue, bool animated) {
    // A fill still gliding from the step before would go on writing over the value set here.
    _fillTween.Kill();
    const int max = std::max(1, maxValue);
    // Progress 3 of 12 gives 0.25, and 15 of 12 stays at a full 1.
    const float fill =
        std::clamp(static_cast<float>(progress) / static_cast<float>(max), 0.0f, 1.0f);
    if (_fillImage) {
        if (animated) {
            _fillTween = _fillImage->DOFillAmount(fill, kFillDuration);
        } else {
            _fillImage->SetFillAmount(fill);
        }
    }
    if (_flashFillImage) {
        // This fill jumps to the new value even when the main one takes kFillDuration to get
        // there.
        _flashFillImage->SetFillAmount(fill);
    }
    if (_txtProgress) {
        _txtProgress->SetText(Runtime::Format("{0}/{1}", progress, maxValue));
    }
}

void LotteryGiftProgressView::ShowParts(bool button, bool chest, bool text) const {
    ShowGiftPart(_btnPreview, button);
    ShowGiftPart(_chest, chest);
    ShowGiftPart(_txtProgress, text);
}

void LotteryGiftProgressView::SetActiveState() {
    ShowParts(true, true, true);
}

void LotteryGiftProgressView::SetRewardReadyState() {
    ShowParts(true, false, true);
}

void LotteryGiftProgressView::SetCompletedState() {
    ShowParts(false, false, false);
}

void LotteryGiftProgress::Init(std::string id, const SettingsRecords::LotteryRewardPreset* preset,
                               LotteryAnalyticHelper* analytic, int currentProgress,
                               int rewardDistanceIndex) {
    _id = std::move(id);
    _rewardPreset = preset;
    _lotteryAnalytic = analytic;
    // Set before the progress, because CurrentDistance reads the preset and this index.
    _currentDistanceRewardIndex = std::max(0, rewardDistanceIndex);
    // With a distance of 10, a saved 14 becomes 10 and a saved -2 becomes 0. The first then meets
    // the equality test below and offers the chest.
    _currentProgress = std::clamp(currentProgress, 0, CurrentDistance());
    if (IsLastRewardReached()) {
        if (_progressView) {
            // The same number for both arguments gives a full fill, even for an empty chain, whose
            // distance reads as 1.
            _progressView->Init(CurrentDistance(), CurrentDistance());
            _progressView->SetCompletedState();
        }
        return;
    }
    ShowCurrent(false);
    if (_currentProgress == CurrentDistance()) {
        TriggerRewardSequence();
    }
}

bool LotteryGiftProgress::IsLastRewardReached() const {
    // With no preset the chain counts as done, so before Init neither steps nor OnEnable can start
    // a sequence.
    return _rewardPreset == nullptr
           || static_cast<std::size_t>(_currentDistanceRewardIndex)
                  >= _rewardPreset->DistanceRewards().size();
}

const SettingsRecords::LotteryDistanceRewards* LotteryGiftProgress::CurrentReward() const {
    if (_rewardPreset == nullptr || _rewardPreset->DistanceRewards().empty()) {
        return nullptr;
    }
    const auto& rewards = _rewardPreset->DistanceRewards();
    // After the last chest the index equals the list's size, and the last entry still answers:
    // with 3 chests, index 3 reads rewards[2]. A finished bar therefore still has a distance to
    // fill.
    return &rewards[std::min(static_cast<std::size_t>(_currentDistanceRewardIndex),
                             rewards.size() - 1)];
}

int LotteryGiftProgress::CurrentDistance() const {
    const SettingsRecords::LotteryDistanceRewards* reward = CurrentReward();
    // A distance of 0 would count as reached at progress 0 and open the chest without a step.
    return std::max(1, reward != nullptr ? reward->Distance() : 1);
}

void LotteryGiftProgress::ShowCurrent(bool animated) {
    if (_progressView) {
        _progressView->SetProgress(_currentProgress, CurrentDistance(), animated);
        _progressView->SetActiveState();
    }
}

// Over the bar's chest: what the current chest holds.
void LotteryGiftProgress::ShowChestPreview() {
    const SettingsRecords::LotteryDistanceRewards* reward = CurrentReward();
    if (!_chestPreview || reward == nullptr) {
        return;
    }
    _chestPreview->SceneObject()->SetActive(true);
    if (_progressView && _progressView->Chest()) {
        _chestPreview->Transform().SetPosition(
            _progressView->Chest()->SceneObject()->Transform().Position());
    }
    _chestPreview->Show(reward->Reward(), {});
}

void LotteryGiftProgress::AddProgress() {
    // A full bar takes no more steps until its chest is given, so the progress never passes the
    // distance and the equality test below can't be jumped over.
    if (IsLastRewardReached() || _currentProgress >= CurrentDistance()) {
        return;
    }
    _currentProgress = Runtime::SafePlus(_currentProgress, 1);
    if (_progressView) {
        _progressView->SetProgress(_currentProgress, CurrentDistance(), true);
    }
    // Saved before the chest is given: if the session ends during the wait for the board, Init
    // finds the bar full and offers the chest again.
    Save();
    if (_currentProgress == CurrentDistance()) {
        TriggerRewardSequence();
    }
}

// A bar not yet shown starts its sequence as it shows.
void LotteryGiftProgress::TriggerRewardSequence() {
    if (_sequenceRunning || !IsActiveAndEnabled()) {
        return;
    }
    // Set before the routine starts, and cleared by OnRewardCollected, or by OnDisable while the
    // board is still being waited for.
    _sequenceRunning = true;
    StartRoutine(RewardSequence());
}

// The board shows the step first: its opened cell, its display and the lines it unlocked.
Engine::Routine LotteryGiftProgress::RewardSequence() {
    co_yield Engine::WaitWhile{[this] {
        return _lotteryView && _lotteryView->IsInputBlocked();
    }};
    // Nothing below yields, so the chest is given and the save moved on in one go. From here
    // OnDisable leaves _sequenceRunning set, and only OnRewardCollected clears it.
    _chestShown = true;
    RewardReached.Raise();
    if (_progressView) {
        _progressView->SetRewardReadyState();
    }
    // A type listed twice brings both counts.
    std::map<ResourceType, int> counts;
    // Read before the index moves on below, or the next chest's resources would be given. Invalid
    // sets are left out.
    if (const SettingsRecords::LotteryDistanceRewards* reward = CurrentReward()) {
        for (const ResourceSet& set : reward->Reward()) {
            if (set.IsValid()) {
                counts[set.Type()] = Runtime::SafePlus(counts[set.Type()], set.Count());
            }
        }
    }
    GameEventRewardsLoot loot{{}, _chestId, kPlacement, kTitleKey};
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    for (const auto& [type, count] : counts) {
        if (storage != nullptr) {
            storage->AddResourceForPlayer(type, count, kPlacement, true);
        }
        loot.rewards.emplace_back(type, count);
    }
    // The next chest at once: a session that ends while the loot shows never gives it again.
    _currentProgress = 0;
    _currentDistanceRewardIndex = Runtime::SafePlus(_currentDistanceRewardIndex, 1);
    Save();
    if (_lotteryAnalytic != nullptr) {
        _lotteryAnalytic->OnChestReceived();
    }
    // The loot screen may outlast this object, hence the reference checked in the callback. If the
    // screen doesn't open, the sequence is ended here, since no callback would do it.
    if (!GameEventRewardScreens::Current().ShowRewardsLoot(
            loot, [self = Engine::Ref<LotteryGiftProgress>::From(this)] {
                if (self) {
                    self->OnRewardCollected();
                }
            })) {
        OnRewardCollected();
    }
}

void LotteryGiftProgress::OnRewardCollected() {
    // Both flags fall before RewardCollected is raised, so its listeners find the bar already on
    // the next chest and able to start a new sequence.
    _sequenceRunning = false;
    _chestShown = false;
    if (!IsLastRewardReached()) {
        ShowCurrent(false);
    } else if (_progressView) {
        _progressView->SetCompletedState();
    }
    RewardCollected.Raise();
}

void LotteryGiftProgress::Save() const {
    // Written under the lottery's own id, so Init must have set it first.
    if (const auto save = CurrentSaveArea<LotteryAndMedalsArea>()) {
        save->UpdateLotteryGiftProgress(_id, _currentProgress, _currentDistanceRewardIndex);
    }
}

// A chest still waiting for the board when the page hid is offered again when it shows.
void LotteryGiftProgress::OnEnable() {
    // Subscribed anew at each enabling, since OnDisable ends the subscription.
    if (_progressView) {
        _previewClicked =
            _progressView->ChestPreviewClicked.Subscribe([this] { ShowChestPreview(); });
    }
    if (!IsLastRewardReached() && _currentProgress >= CurrentDistance()) {
        TriggerRewardSequence();
    }
}

void LotteryGiftProgress::OnDisable() {
    _previewClicked.Reset();
    // A sequence that hasn't got past its wait has given nothing, so OnEnable may start another.
    // Once the chest is given the flag stays, and hiding the page can't begin a second sequence
    // while the loot shows.
    if (!_chestShown) {
        _sequenceRunning = false;
    }
}

RUNTIME_RECORD_CONVERSIONS(LotteryGiftProgressView)
ENGINE_COMPONENT_TYPE(LotteryGiftProgressView)
RUNTIME_RECORD_CONVERSIONS(LotteryGiftProgress)
ENGINE_COMPONENT_TYPE(LotteryGiftProgress)

}  // namespace Game::Lottery
