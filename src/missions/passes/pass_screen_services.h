#pragma once

// What the pass screens ask of areas that are not built yet: the short alerts, the purchase
// tracking context, the views of rewards, giving a reward and its loot screens, the farm pass's
// premium screen, the gems store and the tutorial overlays. The base answers mean "not there":
// a resource reward goes to the player's storages and every other kind is logged as not given,
// a reward has no view to wait for (it is drawn at once), no tracking context is taken, no
// screen or overlay opens, and a flow the caller waits for (the chest loot screen's loot) goes
// on at once. Those areas (or a test) register an implementation.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/event.h"
#include "resources/reward_settings.h"
#include "save/game_save_services.h"
#include "settings/wardrobe_character_type.h"

namespace Game {

class FarmPassSet;

// How the products area draws a reward in a pass cell: its view may still be loading (its icon
// is being prepared), and StateChanged tells when IsAvailable changes.
class PassRewardView {
public:
    PassRewardView() = default;
    PassRewardView(const PassRewardView&) = delete;
    PassRewardView& operator=(const PassRewardView&) = delete;
    virtual ~PassRewardView() = default;

    virtual bool IsAvailable() const = 0;

    Runtime::Event<> StateChanged;
};
class IFarmPassStatusCellHandler;

class PassScreenServices {
public:
    virtual ~PassScreenServices() = default;

    // The registered services, or the base answers when none is.
    static PassScreenServices& Current();

    // Registers `services` (nothing: back to the base answers).
    static void SetCurrent(std::shared_ptr<PassScreenServices> services);

    // A short alert of a localization key.
    virtual void ShowMessage(const std::string& key, float seconds) {
        (void)key;
        (void)seconds;
    }

    // Sets the context that purchases made from now on are reported with, unless one is set
    // already; true when it was set.
    virtual bool TrySetPurchaseTrackingData(const std::string& source, ActionInitiator initiator) {
        (void)source;
        (void)initiator;
        return false;
    }

    virtual void ResetPurchaseTrackingData() {}

    // The character that owns the outfit item (None for several), or none without a wardrobe.
    virtual std::optional<WardrobeCharacterType> OutfitOwnerType(const std::string& itemId) {
        (void)itemId;
        return std::nullopt;
    }

    // The view of `reward`, or none when it needs no preparing.
    virtual std::shared_ptr<PassRewardView> GetRewardView(const RewardSettings& reward) {
        (void)reward;
        return nullptr;
    }

    // Gives `reward` with `placement`, with no reward source and no pickup in the world.
    virtual void GiveReward(const RewardSettings& reward, const std::string& placement);

    // Gives the reward chest `chestId` with the hero as the source and `placement`.
    virtual void GiveRewardChest(const std::string& chestId, const std::string& placement);

    // The loot screen of a given reward, titled with the localized `titleKey`.
    virtual void ShowLootScreen(const RewardSettings& reward, const std::string& titleKey) {
        (void)reward;
        (void)titleKey;
    }

    // The chest loot screen of a given chest; `lootShown` runs when it shows the loot.
    virtual void ShowChestLootScreen(const std::string& chestId, const std::string& titleKey,
                                     std::function<void()> lootShown) {
        (void)chestId;
        (void)titleKey;
        if (lootShown) {
            lootShown();
        }
    }

    // The farm pass premium screen, bound to `handler` (the open farm pass screen).
    virtual void ShowFarmPassPremiumScreen(IFarmPassStatusCellHandler& handler,
                                           const FarmPassSet& set) {
        (void)handler;
        (void)set;
    }

    virtual bool IsFarmPassPremiumScreenOpen() { return false; }

    virtual void CloseFarmPassPremiumScreen() {}

    // The store's bank at its gems, opened by the game from `source` over any store already
    // open.
    virtual void ShowGemsStore(const std::string& source) { (void)source; }

    // The tutorial overlays over a named part of an open screen: the shade with its hole, the
    // pointing hand, and hiding them all.
    virtual void ShowTutorialShade(const std::string& target) { (void)target; }

    virtual void ShowTutorialHand(const std::string& target) { (void)target; }

    virtual void HideAllTutorials() {}
};

}  // namespace Game
