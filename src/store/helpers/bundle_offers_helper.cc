/*
 * Answers questions about store offers from the loaded settings and the current save, keeping no
 * state of its own. Both item lookups go through one search and differ only in the reward kind
 * they pass. Marking finds its bundle by type and writes to the save, while the starter pack check
 * reads its own settings and two save areas.
 */
#include "store/helpers/bundle_offers_helper.h"

#include <algorithm>
#include <memory>

#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "settings/iap_store_settings.h"

namespace Game {

namespace {

// Kind and id must match on the same reward, so a backpack's id looked up as an outfit finds
// nothing. The result points into the bundle list itself and must not outlive it; null means no
// match.
const IAPStoreBundleSettings* FindOutfitBundleWith(RewardType kind, const std::string& id) {
    const std::vector<IAPStoreBundleSettings>& bundles =
        GameSettings::Get().IAPStoreSettings().BundlesOutfit();
    const auto found = std::ranges::find_if(bundles, [kind, &id](const auto& bundle) {
        return std::ranges::any_of(bundle.rewards, [kind, &id](const auto& reward) {
            return reward.RewardType == kind && reward.Id == id;
        });
    });
    return found == bundles.end() ? nullptr : &*found;
}

}  // namespace

const IAPStoreBundleSettings*
BundleOffersHelper::GetBundleContainingBackpack(const std::string& backpackId) {
    return FindOutfitBundleWith(RewardType::Bag, backpackId);
}

const IAPStoreBundleSettings*
BundleOffersHelper::GetBundleContainingWardrobeItem(const std::string& wardrobeItemId) {
    return FindOutfitBundleWith(RewardType::Outfit, wardrobeItemId);
}

void BundleOffersHelper::MarkBackpacksSeen(IAPStoreBundleType bundleType) {
    const std::vector<IAPStoreBundleSettings>& bundles =
        GameSettings::Get().IAPStoreSettings().BundlesOutfit();
    const auto bundle = std::ranges::find_if(
        bundles, [bundleType](const auto& each) { return each.type == bundleType; });
    const std::shared_ptr<PetsAndBackpacksArea> save = CurrentSaveArea<PetsAndBackpacksArea>();
    // Tested before the loop, which dereferences both the iterator and the save.
    if (bundle == bundles.end() || save == nullptr) {
        return;
    }
    for (const StoreScreenRewardSettings& reward : bundle->rewards) {
        if (reward.RewardType == RewardType::Bag) {
            save->MarkBackpackSeen(reward.Id, true);
        }
    }
}

bool BundleOffersHelper::IsStarterPackOnSale() {
    const IAPStarterPackSettings& pack = GameSettings::Get().StarterPackSettings();
    const std::shared_ptr<StoreArea> store = CurrentSaveArea<StoreArea>();
    const std::shared_ptr<MissionsArea> missions = CurrentSaveArea<MissionsArea>();
    // The areas are tested before they are dereferenced. An empty activation mission sells from
    // the start, though the missions area must still be there.
    return pack.IsEnabled() && !pack.Bundle().productId.empty() && store && missions
           && !store->StarterPackPurchased()
           && (pack.ActivationMission().empty()
               || missions->IsMissionCompleted(pack.ActivationMission()));
}

}  // namespace Game
