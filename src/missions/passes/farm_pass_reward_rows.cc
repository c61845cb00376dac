/*
 * Builds the reward cells of each stage and the bonus chest row, and carries a claim from the tap
 * to the season's record, the reward, the analytics event and the badges. A stage row wires its
 * two cells to its own TakeReward, so the cells decide when a claim is allowed and the row decides
 * what a claim does. The rows keep plain pointers to the season, which must outlive them. The
 * bonus row recomputes its state from the season whenever pass points change and again after a
 * chest's loot screen is done.
 */
#include "missions/passes/farm_pass_reward_rows.h"

#include <algorithm>
#include <utility>

#include "game/play/farm_pass_notifications_handler.h"
#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/pass_screen_services.h"
#include "save/game_save_services.h"
#include "save/pass_seasons.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

void UpdateFarmPassNotifications() {
    // Without a handler there are no badges to refresh, and the call does nothing.
    if (const auto handler = FarmPassNotificationsHandler::Instance()) {
        handler->UpdateFarmPassState();
    }
}

// A cell without a linked season counts as not bought, so a premium cell stays locked rather than
// opening by default.
bool FarmPassScreenSlotButton::IsLockActive() const {
    return PassScreenSlotButton::IsLockActive() && IsPremium()
           && (_farmPassSeason == nullptr || !_farmPassSeason->IsPremiumPurchased());
}

// The base class handles the tap when the settings use no premium screen or no farm pass screen is
// open to show it.
void FarmPassScreenSlotButton::OnTryClaimLocked() {
    if (GameSettings::Get().UseFarmPassPremiumScreen()) {
        if (const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<FarmPassScreen>()) {
            screen->OnPremiumRequested();
            return;
        }
    }
    PassScreenSlotButton::OnTryClaimLocked();
}

// The animations are stopped while the cells they belong to still exist; the members are destroyed
// after this body.
FarmPassScreenSlot::~FarmPassScreenSlot() {
    KillTweens();
}

void FarmPassScreenSlot::Initialize(int index, const FarmPassSet& set, FarmPassSeason& season,
                                    bool isReached) {
    _index = index;
    _passId = set.PassID();
    _season = &season;
    _isReached = isReached;
    // The bounds-checked access throws when the set has fewer entries than the index asks for.
    const GameSettings::PremiumPassEntry& entry = set.Entries().at(index);
    const RewardSettings& defaultReward = GameSettings::Get().FarmPassDefaultReward();
    _buttons.clear();
    for (int t = 0; t < 2; ++t) {
        auto button = std::make_unique<FarmPassScreenSlotButton>();
        // The season is linked before Initialize because IsLockActive reads it to decide on the
        // lock.
        button->LinkSeason(&season);
        const bool premium = t == 1;
        PassScreenSlotButton::Setup setup;
        setup.reward = entry.GetReward(t);
        setup.defaultReward = defaultReward;
        setup.index = index;
        setup.rewardIndex = t;
        // On a reached stage without the premium, cell 0 is available and cell 1 is not. On a
        // stage not yet reached, neither is, even with the premium bought.
        setup.availableReward = isReached && (!premium || season.IsPremiumPurchased());
        setup.isReached = isReached;
        setup.isPremium = premium;
        setup.isRewardTaken = season.IsRewardTaken(index, t);
        // The callback holds a plain pointer to this row. The row owns the cell and cannot be
        // copied, so the pointer stays valid as long as the cell does.
        setup.takeReward = [this](PassScreenSlotButton& claimed) {
            TakeReward(claimed);
        };
        button->Initialize(std::move(setup));
        button->RewardClaimed.Add([](PassScreenSlotButton&) { UpdateFarmPassNotifications(); });
        _buttons.push_back(std::move(button));
    }
    _numberShown = isReached;
}

// The season records the claim before the reward is handed over. The event counts stages from one,
// so a claim on row 4 is reported as stage 5.
void FarmPassScreenSlot::TakeReward(PassScreenSlotButton& button) {
    _season->TakeReward(button.Index(), button.RewardIndex());
    PassScreenSlotButton::GetReward(button);
    GameSaveServices::Current().TrackSeasonGetRewards(_passId, button.Index() + 1,
                                                      button.RewardIndex(),
                                                      FarmPassScreenSlotButton::RewardEventName);
}

void FarmPassScreenSlot::SetAsReached() {
    // The screen calls this for all unlocked rows on each progress change; the early return keeps
    // old rows from bouncing their badge again.
    if (_isReached) {
        return;
    }
    _isReached = true;
    for (const auto& button : _buttons) {
        button->SetIsReached(true);
        if (!button->IsPremium() || _season->IsPremiumPurchased()) {
            button->UnlockImmediate();
        }
    }
    _numberShown = true;
    ++_numberBounces;
}

void FarmPassScreenSlot::UnlockPremiumButtons(float delay, float duration) {
    for (const auto& button : _buttons) {
        if (button->IsPremium()) {
            button->Unlock(delay, duration);
        }
    }
}

void FarmPassScreenSlot::UnlockPremiumButtonsImmediate() {
    for (const auto& button : _buttons) {
        if (button->IsPremium()) {
            button->UnlockImmediate();
        }
    }
}

void FarmPassScreenSlot::PlayButtonBounceAnimation(int buttonIndex) {
    // The screen passes -1 when there is no reward to focus, and that index is ignored here.
    if (buttonIndex >= 0 && buttonIndex < ButtonCount()) {
        _buttons[buttonIndex]->PlaySingleBounceAnimation();
    }
}

void FarmPassScreenSlot::SyncBounceAnimations() {
    for (const auto& button : _buttons) {
        button->SyncBounceAnimation();
    }
}

void FarmPassScreenSlot::KillTweens() {
    for (const auto& button : _buttons) {
        button->KillTweens();
    }
}

void FarmPassScreenBonusSlot::Initialize(const FarmPassSet& set, FarmPassSeason& season,
                                         const std::shared_ptr<IPassMissionsNotices>& notices) {
    _set = &set;
    _season = &season;
    // The first update gives the bar its value right away, since the subscription reports only
    // later changes.
    UpdateProgress();
    if (notices) {
        _progressChanged =
            notices->PassProgressChanged.Subscribe([this](int) { UpdateProgress(); });
    }
}

std::vector<std::string> FarmPassScreenBonusSlot::DescriptionArguments() const {
    return {std::to_string(_set->Days()), std::to_string(_set->BonusRewardPoints())};
}

void FarmPassScreenBonusSlot::UpdateProgress() {
    const int stages = _season->StagesUnlocked(_set->PointsForReward());
    // Until the last stage is being worked on the bar stays empty and the chest unavailable.
    if (stages + 1 < _set->Days()) {
        _barValue = 0;
        return;
    }
    const int relative = _season->GetBonusRewardRelativePoints(*_set);
    // The bar is capped at the price of one chest: 130 points towards a chest of 100 show as 100.
    // Availability is judged from the uncapped number.
    _barValue = std::min(relative, _set->BonusRewardPoints());
    _isRewardAvailable = _season->IsBonusRewardAvailable(relative, *_set);
}

void FarmPassScreenBonusSlot::TryTakeReward() {
    if (!_isRewardAvailable) {
        return;
    }
    _season->TakeBonusReward();
    PassScreenServices& services = PassScreenServices::Current();
    services.GiveRewardChest(_set->BonusChestID(), ChestPlacement);
    // Clearing the flag at once makes a second tap do nothing while the loot screen is open, and
    // it also ends the screen's bonus chest tutorial, which waits for it.
    _isRewardAvailable = false;
    _barValue = 0;
    GameSaveServices::Current().TrackSeasonGetRewards(
        _set->PassID(), _season->StagesUnlocked(_set->PointsForReward()), 0,
        FarmPassScreenSlotButton::RewardEventName);
    services.ShowChestLootScreen(_set->BonusChestID(), PassScreenSlotButton::SeasonRewardsKey,
                                 [weak = weak_from_this()] {
                                     // The badges are refreshed even when the row is gone. A
                                     // living row then recomputes its progress, so leftover points
                                     // show towards the next chest.
                                     UpdateFarmPassNotifications();
                                     if (const auto slot = weak.lock()) {
                                         slot->UpdateProgress();
                                     }
                                 });
}

}  // namespace Game
