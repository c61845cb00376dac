#pragma once

// What every reward cell of a pass track shares: the states locked, claimable and claimed, the
// taps (a claim sets the state first, then the kind's claim step; locked and claimed cells show
// a short alert), the unlock when a tier is reached or a track bought, and the loading mode
// while the products area still prepares the views of the cell's rewards. The cell keeps what
// its widgets show (the lock, the claim badge, the claimed mark, the bounce, the rays, the
// placeholder) as state; the unlock with the flare runs on unscaled time under the cell's id.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"

namespace Game {

class PassRewardView;

enum class SlotButtonState : std::int32_t {
    None = 0,
    // Reached and claimable.
    Active = 1,
    Claimed = 2,
    // The tier is not reached yet, or is reached on a track the player does not own.
    Locked = 3,
};
RUNTIME_TYPE_NAME(SlotButtonState, "Game.SlotButtonState");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(SlotButtonState);

class PassRewardCell {
public:
    static constexpr const char* RewardAlreadyClaimedKey = "reward_already_claimed_key";
    static constexpr float MessageSeconds = 0.8f;

    // Where a cell stands and what the pass's record says of it.
    struct Placement {
        int index = 0;
        int rewardIndex = 0;
        // The player owns the track, so the reward can be claimed once the tier is reached.
        bool availableReward = false;
        bool isReached = false;
        bool isPremium = false;
        bool isRewardTaken = false;
    };

    PassRewardCell() = default;
    PassRewardCell(const PassRewardCell&) = delete;
    PassRewardCell& operator=(const PassRewardCell&) = delete;
    virtual ~PassRewardCell();

    SlotButtonState State() const { return _state; }

    // Nothing when unchanged; else the lock, the claimed mark and the badge follow the state.
    void SetState(SlotButtonState state);

    int Index() const { return _index; }

    int RewardIndex() const { return _rewardIndex; }

    bool IsPremium() const { return _isPremium; }

    bool IsReached() const { return _isReached; }

    // What the cell's widgets show.
    bool LockShown() const { return _lockShown; }

    bool ClaimedShown() const { return _state == SlotButtonState::Claimed; }

    bool ClaimBadgeShown() const { return _state == SlotButtonState::Active; }

    // The placeholder stands in for the content until every reward's view is available.
    bool IsLoading() const { return _viewsReported < _views.size(); }

    // The shining rays (when the cell has them): a reached, unclaimed cell whose views are all
    // available.
    bool RaysShown() const {
        return _isShiningRaysEnabled && _isReached && _state != SlotButtonState::Claimed
               && !IsLoading();
    }

    void SetShiningRaysEnabled(bool value) { _isShiningRaysEnabled = value; }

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

    virtual std::string RewardReceivedAnalyticsEvent() const = 0;
    virtual std::string ResourceReceivedPlacement() const = 0;
    virtual std::string NotAvailableKey() const = 0;
    virtual std::string BuyPremKey() const = 0;

    // The lock is shown: by default while the cell is locked.
    virtual bool IsLockActive() const { return _state == SlotButtonState::Locked; }

protected:
    // Places the cell and sets its state. `views` holds the view of each of the cell's rewards
    // (none for a reward drawn at once): the cell loads until each of them is available. A
    // view available already counts at once; the others are followed until they report it.
    void InitializeCell(const Placement& placement,
                        std::vector<std::shared_ptr<PassRewardView>> views);

    // A tap on a locked cell of a reached tier: by default an alert of BuyPremKey.
    virtual void OnTryClaimLocked();

    // A tap on a claimable cell, once it shows as claimed.
    virtual void OnClaimed() = 0;

    static void ShowMessage(const std::string& key);

private:
    struct WatchedView {
        PassRewardView* view;
        Runtime::ScopedSubscription subscription;
    };

    void StartClaimAnimation() { _claimAnimation = true; }

    void OnViewStateChanged(PassRewardView& view);
    void StopWatchingViews();

    int _index = 0;
    int _rewardIndex = 0;
    bool _isReached = false;
    bool _isPremium = false;
    SlotButtonState _state = SlotButtonState::None;
    bool _lockShown = false;
    bool _claimAnimation = false;
    bool _hasFlare = true;
    bool _isShiningRaysEnabled = false;
    int _singleBounces = 0;
    // One entry per reward; the rewards whose view is available count as reported.
    std::vector<std::shared_ptr<PassRewardView>> _views;
    std::size_t _viewsReported = 0;
    std::vector<WatchedView> _watched;
};

}  // namespace Game
