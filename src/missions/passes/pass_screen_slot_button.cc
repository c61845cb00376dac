#include "missions/passes/pass_screen_slot_button.h"

#include <utility>

#include "missions/passes/pass_screen_services.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"

namespace Game {

PassScreenSlotButton::~PassScreenSlotButton() {
    KillTweens();
}

void PassScreenSlotButton::Initialize(Setup setup) {
    _reward = setup.reward != nullptr ? *setup.reward : setup.defaultReward;
    _index = setup.index;
    _rewardIndex = setup.rewardIndex;
    _isReached = setup.isReached;
    _takeReward = std::move(setup.takeReward);
    _isPremium = setup.isPremium;
    if (setup.availableReward && setup.isReached) {
        SetState(setup.isRewardTaken ? SlotButtonState::Claimed : SlotButtonState::Active);
    } else {
        SetState(SlotButtonState::Locked);
    }
    // A locked reward of a reached tier animates too: once unlocked, its badge shows up already
    // moving.
    if (setup.isReached && !setup.isRewardTaken) {
        StartClaimAnimation();
    }
}

void PassScreenSlotButton::SetState(SlotButtonState state) {
    if (state == _state) {
        return;
    }
    _state = state;
    _lockShown = IsLockActive();
    if (state != SlotButtonState::Active) {
        _claimAnimation = false;
    }
}

void PassScreenSlotButton::Tap() {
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
        SetState(SlotButtonState::Claimed);
        if (_takeReward) {
            _takeReward(*this);
        }
        RewardClaimed.Raise(*this);
        return;
    case SlotButtonState::None:
        return;
    }
}

void PassScreenSlotButton::SetIsReached(bool value) {
    _isReached = value;
    if (value) {
        StartClaimAnimation();
    }
}

void PassScreenSlotButton::UnlockImmediate() {
    _lockShown = IsLockActive();
    if (_isReached && _state == SlotButtonState::Locked) {
        SetState(SlotButtonState::Active);
    }
}

void PassScreenSlotButton::Unlock(float delay, float duration) {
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
            if (_isReached && _state == SlotButtonState::Locked) {
                SetState(SlotButtonState::Active);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void PassScreenSlotButton::SyncBounceAnimation() {
    if (_state != SlotButtonState::Claimed && _claimAnimation) {
        StartClaimAnimation();
    }
}

void PassScreenSlotButton::KillTweens() {
    Engine::Tweens::Kill(this);
}

void PassScreenSlotButton::GetReward(PassScreenSlotButton& button) {
    PassScreenServices& services = PassScreenServices::Current();
    const RewardSettings& reward = button.Reward();
    services.GiveReward(reward, button.ResourceReceivedPlacement());
    if (reward.RewardType() == RewardType::Chest) {
        services.ShowChestLootScreen(reward.Id(), SeasonRewardsKey, {});
    } else {
        services.ShowLootScreen(reward, SeasonRewardsKey);
    }
}

void PassScreenSlotButton::OnTryClaimLocked() {
    ShowMessage(BuyPremKey());
}

void PassScreenSlotButton::ShowMessage(const std::string& key) {
    PassScreenServices::Current().ShowMessage(key, MessageSeconds);
}

}  // namespace Game
