/*
 * Turns a cell's setup into its own copy of the products, one view and one item record per
 * product, the colors and the special kind that picks which icons show. The icon list has to be
 * set before initialization, because that pass only updates the entries already there. Claims then
 * run through the callback kept from the setup.
 */
#include "missions/passes/mega_pass_screen_slot_button.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "missions/passes/pass_screen_services.h"

namespace Game {
namespace {

// The special kind a reward names; None for a kind that leaves it to the rewards before it.
RewardType SpecialKind(RewardType reward) {
    // Bags count as outfits, and icons are compared with the kind returned here, so an icon listed
    // as Bag would never match.
    switch (reward) {
    case RewardType::Outfit:
    case RewardType::Bag:
        return RewardType::Outfit;
    case RewardType::BuildingSkin:
        return RewardType::BuildingSkin;
    case RewardType::Item:
        return RewardType::Item;
    case RewardType::Pet:
        return RewardType::Pet;
    default:
        return RewardType::None;
    }
}

}  // namespace

void MegaPassScreenSlotButton::SetSpecialRewardIcons(const std::vector<RewardType>& rewards) {
    _specialRewardIcons.clear();
    for (RewardType reward : rewards) {
        _specialRewardIcons.push_back({reward, false});
    }
}

void MegaPassScreenSlotButton::Initialize(Setup setup) {
    // A given product list wins even when it is empty; the default product counts only when the
    // pointer is null.
    if (setup.products != nullptr) {
        _products = *setup.products;
    } else {
        _products.clear();
        if (setup.defaultProduct) {
            _products.push_back(*setup.defaultProduct);
        }
    }
    _takeReward = std::move(setup.takeReward);
    _isSuperPremium = setup.isSuperPremium;
    // Reset first, so a cell initialized again without a scheme does not keep its former colors.
    _colors = {};
    if (const auto& scheme = setup.colorScheme) {
        _colors.cell = {.side = scheme->sideColor0,
                        .top = scheme->topColor0,
                        .top2 = scheme->topColor1,
                        .shine = scheme->glowColor.a > 0 ? std::optional(scheme->glowColor)
                                                         : std::nullopt};
        _colors.background = scheme->backgroundOutlineColor;
        _colors.specialLayer = scheme->extraColor0;
    }

    PassScreenServices& services = PassScreenServices::Current();
    std::vector<std::shared_ptr<PassRewardView>> views;
    _rewardItems.clear();
    _specialRewardType = RewardType::None;
    for (int i = 0; i < static_cast<int>(_products.size()); ++i) {
        const RewardSettings& product = _products[i];
        views.push_back(services.GetRewardView(product));
        const RewardType special = SpecialKind(product.RewardType());
        // The last special product decides the kind, while each item's flag sees only the products
        // up to its own: Resource, Pet, Resource gives true, false, false.
        if (special != RewardType::None) {
            _specialRewardType = special;
        }
        _rewardItems.push_back({i, product.RewardType() == RewardType::Resource,
                                _specialRewardType == RewardType::None});
    }
    for (SpecialRewardIcon& icon : _specialRewardIcons) {
        icon.shown = _specialRewardType != RewardType::None && icon.reward == _specialRewardType;
    }

    // The setup's claim callback has already been moved out by now.
    InitializeCell(setup, std::move(views));
}

const MegaPassRewardItem*
MegaPassScreenSlotButton::GetProductIcon(const RewardSettings& product) const {
    const auto item = std::ranges::find_if(_rewardItems, [&](const MegaPassRewardItem& candidate) {
        // Matches by address, not by value: an equal copy of a product yields null. The returned
        // pointer lasts only until the next initialization clears the items.
        return &_products[candidate.productIndex] == &product;
    });
    return item != _rewardItems.end() ? &*item : nullptr;
}

bool MegaPassScreenSlotButton::SpecialRewardIconsLayerShown() const {
    return std::ranges::any_of(_specialRewardIcons,
                               [](const SpecialRewardIcon& icon) { return icon.shown; });
}

void MegaPassScreenSlotButton::OnClaimed() {
    // The callback may be empty; listeners are still told, and only after it has run.
    if (_takeReward) {
        _takeReward(*this);
    }
    RewardClaimed.Raise(*this);
}

}  // namespace Game
