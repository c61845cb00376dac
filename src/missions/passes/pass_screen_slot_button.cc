/*
 * Turns one reward into what a pass cell shows and does when claimed. Initialize copies the
 * reward, derives colours and marks from it, then hands the placement and the reward's view to the
 * base cell. A claim later runs the owner's take-reward step, which can call GetReward to give the
 * reward and open its loot screen.
 */
#include "missions/passes/pass_screen_slot_button.h"

#include <utility>

#include "missions/passes/outfit_owner_icon_selector.h"
#include "missions/passes/pass_screen_services.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"

namespace Game {

void PassScreenSlotButton::Initialize(Setup setup) {
    // The reward is copied, so the setup's pointer need not outlive this call. It is set first
    // because both the colours and the marks below are chosen from its kind.
    _reward = setup.reward != nullptr ? *setup.reward : setup.defaultReward;
    _takeReward = std::move(setup.takeReward);
    _outfitOwnerIconSelector = std::move(setup.outfitOwnerIconSelector);
    UpdateColorView(setup.colorScheme, setup.isRewardDependedColorScheme);
    ShowRewardKind();
    InitializeCell(setup, {PassScreenServices::Current().GetRewardView(_reward)});
}

void PassScreenSlotButton::UpdateColorView(const std::optional<SlotButtonColorScheme>& scheme,
                                           bool isRewardDependedColorScheme) {
    const RewardType kind = _reward.RewardType();
    // Those looks come from the wardrobe and the item rarities, which this cell cannot read yet:
    // the designer's colours stay.
    if (isRewardDependedColorScheme
        && (kind == RewardType::Outfit || kind == RewardType::Item || kind == RewardType::Bag)) {
        return;
    }
    if (!scheme) {
        return;
    }
    _colors.side = scheme->sideColor0;
    _colors.top = scheme->topColor0;
    _colors.top2 = scheme->topColor1;
    // A fully transparent glow means the scheme has none: side and tops are still taken, but the
    // shine keeps the designer's colour.
    if (scheme->glowColor.a > 0) {
        _colors.shine = scheme->glowColor;
    }
}

void PassScreenSlotButton::ShowRewardKind() {
    _amountShown = false;
    _outfitOwner.reset();
    switch (_reward.RewardType()) {
    case RewardType::Resource:
        _lootType = LootType::Resource;
        _amountShown = true;
        return;
    case RewardType::Bag:
        _lootType = LootType::Backpack;
        if (const std::shared_ptr<PetsAndBackpacksArea> save =
                CurrentSaveArea<PetsAndBackpacksArea>()) {
            save->MarkBackpackSeen(_reward.Id(), true);
        }
        return;
    case RewardType::Outfit:
        _lootType = LootType::WardrobeItem;
        _outfitOwner = PassScreenServices::Current().OutfitOwnerType(_reward.Id());
        // The owner is kept for OutfitOwnerShown even when the cell has no icon selector; the icon
        // changes only when both are present.
        if (_outfitOwnerIconSelector && _outfitOwner) {
            _outfitOwnerIconSelector->UpdateIcon(*_outfitOwner);
        }
        return;
    case RewardType::BuildingSkin:
        _lootType = LootType::BuildingSkin;
        _buildingSkinMark = true;
        return;
    case RewardType::Blueprint:
        _lootType = LootType::Blueprint;
        _blueprintMark = true;
        return;
    default:
        return;
    }
}

void PassScreenSlotButton::OnClaimed() {
    if (_takeReward) {
        // The step is optional, and listeners are told after it has run, so they see its effects.
        _takeReward(*this);
    }
    RewardClaimed.Raise(*this);
}

void PassScreenSlotButton::GetReward(PassScreenSlotButton& button) {
    PassScreenServices& services = PassScreenServices::Current();
    const RewardSettings& reward = button.Reward();
    // Giving comes before the loot screen opens, so the screen presents a reward already handed
    // over.
    services.GiveReward(reward, button.ResourceReceivedPlacement());
    if (reward.RewardType() == RewardType::Chest) {
        // The empty callback means that nothing here waits for the chest's loot to appear.
        services.ShowChestLootScreen(reward.Id(), SeasonRewardsKey, {});
    } else {
        services.ShowLootScreen(reward, SeasonRewardsKey);
    }
}

// The header only declares that this member list lives elsewhere, so a new LootType value needs
// its entry here too.
RUNTIME_ENUM_MEMBERS(LootType, Resource, RewardChest, Equipment, Backpack, WardrobeItem,
                     BuildingSkin, Blueprint, Pet)

}  // namespace Game
