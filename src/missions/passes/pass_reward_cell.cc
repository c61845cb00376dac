/*
 * Keeps the state, the tap handling and the loading count shared by the reward cells.
 * InitializeCell takes the views first, then the placement, and derives the state from it; from
 * then on taps and unlocks move the cell through SetState. View reports only raise the count that
 * IsLoading compares with the number of rewards, so loading and state are independent of each
 * other. The subscriptions and the delayed unlock call back through a raw this, so both have to
 * end before the cell does.
 */
#include "missions/passes/pass_reward_cell.h"

#include <algorithm>
#include <utility>

#include "missions/passes/pass_screen_services.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"

namespace Game {

PassRewardCell::~PassRewardCell() {
    KillTweens();
    StopWatchingViews();
}

void PassRewardCell::InitializeCell(const Placement& placement,
                                    std::vector<std::shared_ptr<PassRewardView>> views) {
    // The old subscriptions go before the old views are released, so no report for an earlier
    // set-up reaches the new count.
    StopWatchingViews();
    _views = std::move(views);
    _viewsReported = 0;
    for (const std::shared_ptr<PassRewardView>& view : _views) {
        // A null view stands for a reward drawn at once, so it counts as reported.
        if (view == nullptr || view->IsAvailable()) {
            ++_viewsReported;
            continue;
        }
        // Rewards that share a view are followed by one subscription and counted together.
        const bool watched = std::ranges::any_of(
            _watched, [&](const WatchedView& entry) { return entry.view == view.get(); });
        if (!watched) {
            PassRewardView* raw = view.get();
            _watched.push_back(
                {raw, raw->StateChanged.Subscribe([this, raw] { OnViewStateChanged(*raw); })});
        }
    }

    _index = placement.index;
    _rewardIndex = placement.rewardIndex;
    _isReached = placement.isReached;
    _isPremium = placement.isPremium;
    if (placement.availableReward && placement.isReached) {
        SetState(placement.isRewardTaken ? SlotButtonState::Claimed : SlotButtonState::Active);
    } else {
        SetState(SlotButtonState::Locked);
    }
    // A locked reward of a reached tier animates too: once unlocked, its badge shows up already
    // moving.
    if (placement.isReached && !placement.isRewardTaken) {
        // This has to follow SetState, which clears the animation flag for every state but Active.
        StartClaimAnimation();
    }
}

void PassRewardCell::OnViewStateChanged(PassRewardView& view) {
    if (!view.IsAvailable()) {
        return;
    }
    const auto entry = std::ranges::find_if(
        _watched, [&](const WatchedView& watched) { return watched.view == &view; });
    if (entry == _watched.end()) {
        return;
    }
    _watched.erase(entry);
    // The count grows by one per reward, not per view. With views hat, cat, cat and only hat
    // ready, it starts at 1 and the cat's report takes it to 3.
    _viewsReported += static_cast<std::size_t>(std::ranges::count_if(
        _views, [&](const std::shared_ptr<PassRewardView>& held) { return held.get() == &view; }));
}

void PassRewardCell::StopWatchingViews() {
    _watched.clear();
}

void PassRewardCell::SetState(SlotButtonState state) {
    if (state == _state) {
        return;
    }
    _state = state;
    // IsLockActive reads _state by default, so the new state must be stored first.
    _lockShown = IsLockActive();
    if (state != SlotButtonState::Active) {
        _claimAnimation = false;
    }
}

void PassRewardCell::Tap() {
    switch (_state) {
    case SlotButtonState::Locked:
        if (_isReached) {
            OnTryClaimLocked();
        } else {
            ShowMessage(NotAvailableKey());
        }
        return;
    case SlotButtonState::Claimed:
        ShowMessage(RewardAlreadyClaimedKey);
        return;
    case SlotButtonState::Active:
        // The state changes before the claim step, so code called from OnClaimed already sees
        // Claimed and a repeated tap only gets the alert.
        SetState(SlotButtonState::Claimed);
        OnClaimed();
        return;
    case SlotButtonState::None:
        return;
    }
}

void PassRewardCell::SetIsReached(bool value) {
    _isReached = value;
    if (value) {
        StartClaimAnimation();
    }
}

void PassRewardCell::UnlockImmediate() {
    // The lock is refreshed even when the state stays as it is, because a derived cell may
    // override IsLockActive.
    _lockShown = IsLockActive();
    if (_isReached && _state == SlotButtonState::Locked) {
        SetState(SlotButtonState::Active);
    }
}

void PassRewardCell::Unlock(float delay, float duration) {
    if (!_hasFlare) {
        if (_isReached && _state == SlotButtonState::Locked) {
            SetState(SlotButtonState::Active);
        }
        return;
    }
    // The flare starts after `delay`; the lock flies off from 0.7 of its run over 0.2 s.
    Engine::Tweens::Kill(this);
    Engine::Tweens::Sequence()
        .AppendInterval(delay + duration * 0.7f + 0.2f)
        .AppendCallback([this] {
            // The cell may have changed during the wait, so the conditions are tested again when
            // the callback runs.
            if (_isReached && _state == SlotButtonState::Locked) {
                SetState(SlotButtonState::Active);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void PassRewardCell::SyncBounceAnimation() {
    if (_state != SlotButtonState::Claimed && _claimAnimation) {
        StartClaimAnimation();
    }
}

void PassRewardCell::KillTweens() {
    Engine::Tweens::Kill(this);
}

void PassRewardCell::OnTryClaimLocked() {
    ShowMessage(BuyPremKey());
}

void PassRewardCell::ShowMessage(const std::string& key) {
    PassScreenServices::Current().ShowMessage(key, MessageSeconds);
}

RUNTIME_ENUM_MEMBERS(SlotButtonState, None, Active, Claimed, Locked)

}  // namespace Game
