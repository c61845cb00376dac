#pragma once

// The reward cell of a pass track: one reward of one tier on one track (free, premium, super
// premium), locked, claimable or claimed. A tap claims a claimable reward (the state first,
// then the owner's take-reward step, then RewardClaimed) or shows a short alert; the owner
// unlocks a cell when its tier is reached or its track bought. Each pass screen derives a small
// kind that names its analytics event, its placement and its two alert keys. The cell keeps
// what its widgets show (the lock, the claim badge, the claimed mark, the bounce) as state; the
// unlock with the flare runs on unscaled time under the cell's tween id.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "resources/reward_settings.h"

namespace Game {

enum class SlotButtonState : std::int32_t {
    None = 0,
    // Reached and claimable.
    Active = 1,
    Claimed = 2,
    // The tier is not reached yet, or is reached on a track the player does not own.
    Locked = 3,
};
RUNTIME_TYPE_NAME(SlotButtonState, "Game.SlotButtonState");
RUNTIME_ENUM_MEMBERS(SlotButtonState, None, Active, Claimed, Locked)

class PassScreenSlotButton {
public:
    using TakeReward = std::function<void(PassScreenSlotButton&)>;

    static constexpr const char* RewardAlreadyClaimedKey = "reward_already_claimed_key";
    static constexpr const char* SeasonRewardsKey = "season_rewards_key";
    static constexpr float MessageSeconds = 0.8f;

    struct Setup {
        // The tier's reward on this track, or none: the default reward is used then.
        const RewardSettings* reward = nullptr;
        RewardSettings defaultReward;
        int index = 0;
        int rewardIndex = 0;
        // The player owns the track, so the reward can be claimed once the tier is reached.
        bool availableReward = false;
        bool isReached = false;
        bool isPremium = false;
        bool isRewardTaken = false;
        TakeReward takeReward;
    };

    Runtime::Event<PassScreenSlotButton&> RewardClaimed;

    PassScreenSlotButton() = default;
    PassScreenSlotButton(const PassScreenSlotButton&) = delete;
    PassScreenSlotButton& operator=(const PassScreenSlotButton&) = delete;
    virtual ~PassScreenSlotButton();

    void Initialize(Setup setup);

    SlotButtonState State() const { return _state; }

    // Nothing when unchanged; else the lock, the claimed mark and the badge follow the state.
    void SetState(SlotButtonState state);

    const RewardSettings& Reward() const { return _reward; }

    int Index() const { return _index; }

    int RewardIndex() const { return _rewardIndex; }

    bool IsPremium() const { return _isPremium; }

    bool IsReached() const { return _isReached; }

    // What the cell's widgets show.
    bool LockShown() const { return _lockShown; }

    bool ClaimedShown() const { return _state == SlotButtonState::Claimed; }

    bool ClaimBadgeShown() const { return _state == SlotButtonState::Active; }

    // The claim animation runs (a reached reward not yet taken).
    bool ClaimAnimationRunning() const { return _claimAnimation; }

    // Single bounces played (a reward the screen scrolled to).
    int SingleBounces() const { return _singleBounces; }

    // The player's tap.
    void Tap();

    void SetIsReached(bool value);

    // The lock follows IsLockActive; a reached, locked cell becomes claimable.
    void UnlockImmediate();

    // With a flare (the cells of the pass screens): the lock flies off `duration` × 0.7 after
    // `delay` and the cell turns claimable 0.2 s later; without one, at once.
    void Unlock(float delay, float duration);

    void SetHasFlare(bool value) { _hasFlare = value; }

    void PlaySingleBounceAnimation() { ++_singleBounces; }

    // Restarts a running claim animation, so that the cells of a track share one phase.
    void SyncBounceAnimation();

    void KillTweens();

    // Gives the cell's reward with its placement and opens the loot screen of its kind: the
    // chest loot screen for a chest, the plain one otherwise.
    static void GetReward(PassScreenSlotButton& button);

    virtual std::string RewardReceivedAnalyticsEvent() const = 0;
    virtual std::string ResourceReceivedPlacement() const = 0;
    virtual std::string NotAvailableKey() const = 0;
    virtual std::string BuyPremKey() const = 0;

    // The lock is shown: by default while the cell is locked.
    virtual bool IsLockActive() const { return _state == SlotButtonState::Locked; }

protected:
    // A tap on a locked cell of a reached tier: by default an alert of BuyPremKey.
    virtual void OnTryClaimLocked();

    static void ShowMessage(const std::string& key);

private:
    void StartClaimAnimation() { _claimAnimation = true; }

    RewardSettings _reward;
    int _index = 0;
    int _rewardIndex = 0;
    bool _isReached = false;
    bool _isPremium = false;
    TakeReward _takeReward;
    SlotButtonState _state = SlotButtonState::None;
    bool _lockShown = false;
    bool _claimAnimation = false;
    bool _hasFlare = true;
    int _singleBounces = 0;
};

}  // namespace Game
