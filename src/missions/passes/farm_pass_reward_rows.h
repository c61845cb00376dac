#pragma once

// The rewards track of the farm pass screen: one row per stage with its free and premium reward
// cells, and the bonus chest row after the last stage. Claims go into the season's record and
// ask the pass notifications handler to refresh the pass badges.

#include <memory>
#include <string>
#include <vector>

#include "missions/passes/pass_screen_slot_button.h"
#include "platform/runtime/event.h"
#include "settings/pass_settings.h"

namespace Game {

class FarmPassSeason;
class IPassMissionsNotices;

// A reward cell of a farm pass stage: its lock shows only on a premium cell while the season's
// premium is not bought, and a tap on it then opens the premium screen when the settings use
// one and a farm pass screen is open.
class FarmPassScreenSlotButton final : public PassScreenSlotButton {
public:
    static constexpr const char* RewardEventName = "fp_season_get_rewards";

    void LinkSeason(const FarmPassSeason* season) { _farmPassSeason = season; }

    std::string RewardReceivedAnalyticsEvent() const override { return RewardEventName; }

    std::string ResourceReceivedPlacement() const override { return "farm_pass_slot"; }

    std::string NotAvailableKey() const override { return "complete_fp_missions_key"; }

    std::string BuyPremKey() const override { return "buy_season_pass_first_key"; }

    bool IsLockActive() const override;

protected:
    void OnTryClaimLocked() override;

private:
    const FarmPassSeason* _farmPassSeason = nullptr;
};

// One stage: its number badge and the free (0) and premium (1) reward cells.
class FarmPassScreenSlot {
public:
    FarmPassScreenSlot() = default;
    FarmPassScreenSlot(const FarmPassScreenSlot&) = delete;
    FarmPassScreenSlot& operator=(const FarmPassScreenSlot&) = delete;
    ~FarmPassScreenSlot();

    // `season` and `set` outlive the row (the screen holds them).
    void Initialize(int index, const FarmPassSet& set, FarmPassSeason& season, bool isReached);

    int Index() const { return _index; }

    bool IsReached() const { return _isReached; }

    // The stage number badge is shown, and how many times it has bounced in.
    bool NumberShown() const { return _numberShown; }

    int NumberBounces() const { return _numberBounces; }

    FarmPassScreenSlotButton& Button(int index) { return *_buttons.at(index); }

    const FarmPassScreenSlotButton& Button(int index) const { return *_buttons.at(index); }

    int ButtonCount() const { return static_cast<int>(_buttons.size()); }

    // Once: marks the row and its cells reached and unlocks the free one and, with the premium
    // bought, the premium one; the badge bounces in.
    void SetAsReached();

    void UnlockPremiumButtons(float delay, float duration);
    void UnlockPremiumButtonsImmediate();
    void PlayButtonBounceAnimation(int buttonIndex);
    void SyncBounceAnimations();
    void KillTweens();

private:
    void TakeReward(PassScreenSlotButton& button);

    int _index = 0;
    std::string _passId;
    FarmPassSeason* _season = nullptr;
    bool _isReached = false;
    bool _numberShown = false;
    int _numberBounces = 0;
    std::vector<std::unique_ptr<FarmPassScreenSlotButton>> _buttons;
};

// The bonus chest row: the points gathered towards the next chest once the last stage is being
// worked on, and the chest itself. A chest is counted as taken in the same step that gives it,
// before its loot screen opens, so a loot screen that never shows cannot hand out the same
// chest twice. Held by a shared pointer: the loot screen's callback holds it weakly.
class FarmPassScreenBonusSlot : public std::enable_shared_from_this<FarmPassScreenBonusSlot> {
public:
    static constexpr const char* ChestPlacement = "farm_pass_bonus_chest";

    FarmPassScreenBonusSlot() = default;
    FarmPassScreenBonusSlot(const FarmPassScreenBonusSlot&) = delete;
    FarmPassScreenBonusSlot& operator=(const FarmPassScreenBonusSlot&) = delete;

    // `set` and `season` outlive the row; `notices` (the pass missions manager) is followed for
    // the points while it exists.
    void Initialize(const FarmPassSet& set, FarmPassSeason& season,
                    const std::shared_ptr<IPassMissionsNotices>& notices);

    bool IsRewardAvailable() const { return _isRewardAvailable; }

    // The bar (negative while the last stage is still being worked on) and its maximum.
    int BarValue() const { return _barValue; }

    int BarMaxValue() const { return _set != nullptr ? _set->BonusRewardPoints() : 0; }

    bool Interactable() const { return _isRewardAvailable; }

    // The description's two arguments: the number of stages and the points of a chest.
    std::vector<std::string> DescriptionArguments() const;

    // The player's tap: gives the chest when one is available.
    void TryTakeReward();

    void UpdateProgress();

private:
    const FarmPassSet* _set = nullptr;
    FarmPassSeason* _season = nullptr;
    Runtime::ScopedSubscription _progressChanged;
    bool _isRewardAvailable = false;
    int _barValue = 0;
};

// Asks the pass notifications handler, when there is one, to recompute the pass badges.
void UpdateFarmPassNotifications();

}  // namespace Game
