#pragma once

// What the equipment, backpack and outfit components ask of areas that are not built yet or sit
// above this one: analytics reports, the backpack screens, the store's bundles and starter pack
// as the backpacks collection sees them, and the wardrobe's outfit table. The base answers mean
// "not there": nothing is reported, no backpack screen opens, no bundle holds a backpack, the
// starter-pack trader is off, there is no wardrobe. The later areas (or a test) register an
// implementation.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "save/wardrobe_data.h"
#include "settings/iap_store_bundle_type.h"

namespace Engine {
class Sprite;
}

namespace Game {

class EquipmentItem;

// What the backpack screen answered.
enum class PurchaseScreenResult : int {
    None = 0,
    Purchased = 1,
    SearchRequested = 2,
};

// What the backpacks collection answered: whether a backpack was obtained or a source opened
// during the visit (the opener adds new backpacks to its lists), and whether the player equipped
// one by hand.
struct BackpacksCollectionResult {
    bool ShouldUpdateBackpacks = false;
    bool WasBackpackChangeManual = false;
};

// The wardrobe's outfit table and its notices, as the outfit components see them.
class IWardrobeOutfits {
public:
    // The selection of a character kind changed.
    Runtime::Event<WardrobeCharacterType> CharacterOutfitUpdated;
    // (kind, the previewed items, whether they are the selected outfit)
    Runtime::Event<WardrobeCharacterType, const std::vector<std::string>&, bool>
        CharacterOutfitPreviewed;

    virtual std::vector<std::string>
    GetCharacterSelectedOutfitItems(WardrobeCharacterType type) const = 0;

    virtual bool IsOutfitItem(const std::string& id, WardrobeCharacterType type) const = 0;

    // The id of the outfit set the item belongs to; none for an item of no set.
    virtual std::optional<std::string> GetOutfitItemSet(const std::string& id) const = 0;

    // The item's picture; none while the wardrobe's content lacks it.
    virtual Engine::Ref<Engine::Sprite> GetItemIcon(const std::string& id) const = 0;

    // The grant of an item, however it was obtained: owned and new for every character that has
    // it.
    virtual void PurchaseItem(const std::string& id) = 0;

    virtual ~IWardrobeOutfits() = default;
};

class EquipmentServices {
public:
    virtual ~EquipmentServices() = default;

    // The registered services, or the base answers when none is.
    static EquipmentServices& Current();

    static void SetCurrent(std::shared_ptr<EquipmentServices> services);

    // "item_upgraded".
    virtual void TrackEquipmentUpgraded(const EquipmentItem& item) { (void)item; }

    // "backpack_was_changed".
    virtual void TrackBackpackChange(const std::string& oldId, const std::string& newId,
                                     bool wasAutoEquip) {
        (void)oldId;
        (void)newId;
        (void)wasAutoEquip;
    }

    // "backpack_screen_open": the backpack's offer was shown for the `count`th time.
    virtual void TrackBackpackPreview(const std::string& id, int count) {
        (void)id;
        (void)count;
    }

    // "backpack_purchase": the places added and how the backpack was paid.
    virtual void TrackBackpackPurchase(int bonus, const std::string& id, const std::string& iap,
                                       bool rewardedVideo, ResourceType resource,
                                       int resourceCount) {
        (void)bonus;
        (void)id;
        (void)iap;
        (void)rewardedVideo;
        (void)resource;
        (void)resourceCount;
    }

    // Sets the purchase-tracking context unless another one is pending; true when it was set.
    virtual bool TrySetBackpackPurchaseTracking(const std::string& source) {
        (void)source;
        return false;
    }

    virtual void ResetBackpackPurchaseTracking() {}

    virtual bool IsBackpackScreenOpen() { return false; }

    // Opens the backpack screen of the backpack `id` with `places` of extra bag space; `closed`
    // hears its result. False when it cannot be opened (`closed` is then never called).
    virtual bool OpenBackpackScreen(const std::string& id, int places,
                                    std::function<void(PurchaseScreenResult)> closed) {
        (void)id;
        (void)places;
        (void)closed;
        return false;
    }

    virtual void CloseBackpackScreen() {}

    // Opens the backpacks collection; `closed` hears its result. False when it cannot be opened
    // (`closed` is then never called).
    virtual bool
    OpenBackpacksCollection(std::function<void(const BackpacksCollectionResult&)> closed) {
        (void)closed;
        return false;
    }

    // The kind of the store bundle that holds the backpack `id`; none when no bundle does.
    virtual std::optional<IAPStoreBundleType> FindBundleContainingBackpack(const std::string& id) {
        (void)id;
        return std::nullopt;
    }

    // Raised with the kinds of the limited bundle offers that started or ended.
    Runtime::Event<const std::vector<IAPStoreBundleType>&> LimitedOffersChanged;

    // The travel starter pack's trader sells now.
    virtual bool IsStarterPackTraderEnabled() { return false; }

    // The store's starter-pack screen, opened by the user from `source`; `closed` hears whether
    // it was bought.
    virtual void ShowStarterPackScreen(const std::string& source,
                                       std::function<void(bool bought)> closed) {
        (void)source;
        closed(false);
    }

    // The backpacks manager reads the save's new-backpack marks again (the hero screen closed).
    virtual void RefreshBackpackNotifications() {}

    // The game manager's wardrobe; none until it exists.
    virtual std::shared_ptr<IWardrobeOutfits> Wardrobe() { return nullptr; }
};

}  // namespace Game
