#pragma once

// The store's records that the in-game store section holds, as far as the settings read them:
// the catalogue (its bundles, among them the outfit bundles, its paid resource offers, and the
// additional-offer overrides
// that remote configuration replaces; those entries stay as authored until the store reads
// them), the starter pack, the alternative offer icons and the description of one reward of a
// store item.

#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/raw_value.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "settings/iap_store_bundle_type.h"
#include "settings/iap_store_color_type.h"

namespace Game {

// One reward of a store item.
struct StoreScreenRewardSettings {
    Game::RewardType RewardType = Game::RewardType::None;
    Game::ResourceType ResourceType = Game::ResourceType::None;
    std::string Id;
    int Amount = 0;

    template <class Self = StoreScreenRewardSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardType", &Self::RewardType, kAuthored),
                          Field("_resourceType", &Self::ResourceType, kAuthored),
                          Field("_id", &Self::Id, kAuthored),
                          Field("_amount", &Self::Amount, kAuthored)};
    }
};

// A store bundle's catalogue record: the offer that names it, the store product that sells it,
// its kind and colour, its captions and what it gives.
struct IAPStoreBundleSettings {
    IAPStoreBundleType type = IAPStoreBundleType::None;
    std::string productId{};
    IAPStoreColorType colorType = IAPStoreColorType::BundleGreen;
    // The trader presents the bundle by itself, once per player, `showOnEnableDelay` seconds
    // after it first stands.
    bool showOnEnable = false;
    float showOnEnableDelay = 0;
    std::vector<StoreScreenRewardSettings> rewards{};
    std::string offerId{};
    // The full caption, or its two lines.
    std::string captionKey{};
    std::string captionUpKey{};
    std::string captionDownKey{};

    template <class Self = IAPStoreBundleSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_offerId", &Self::offerId, kAuthored),
                          Field("_productId", &Self::productId, kAuthored),
                          Field("_bundleType", &Self::type, kAuthored),
                          Field("_colorType", &Self::colorType, kAuthored),
                          Field("_captionKey", &Self::captionKey, kAuthored),
                          Field("_captionUpKey", &Self::captionUpKey, kAuthored),
                          Field("_captionDownKey", &Self::captionDownKey, kAuthored),
                          Field("_showOnEnable", &Self::showOnEnable, kAuthored),
                          Field("_showOnEnableDelay", &Self::showOnEnableDelay, kAuthored),
                          Field("_rewards", &Self::rewards, kAuthored)};
    }
};

// A paid resource offer's catalogue record: the offer that names it, the store product that sells
// it, its caption, what it gives and how long its trader stays away after a purchase.
struct IAPStoreResourceOfferSettings {
    std::string offerId{};
    std::string productId{};
    // Empty: the default resource offer caption.
    std::string captionKey{};
    std::vector<StoreScreenRewardSettings> rewards{};
    // 0: no cooldown after a purchase.
    int cooldownSec = 0;
    bool showOnEnable = false;
    float showOnEnableDelay = 0;
    bool hasAdditionalOffer = false;
    // A dearer store product of the same goods whose price the card's sale labels compare
    // against; empty: no sale labels.
    std::string fullPriceProductId{};
    // The discount label, the value label and the best-price mark.
    bool saleValue = false;
    bool alternativeSaleValue = false;
    bool bestPrice = false;

    template <class Self = IAPStoreResourceOfferSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_offerId", &Self::offerId, kAuthored),
                          Field("_productId", &Self::productId, kAuthored),
                          Field("_captionKey", &Self::captionKey, kAuthored),
                          Field("_rewards", &Self::rewards, kAuthored),
                          Field("_cooldownSec", &Self::cooldownSec, kAuthored),
                          Field("_showOnEnable", &Self::showOnEnable, kAuthored),
                          Field("_showOnEnableDelay", &Self::showOnEnableDelay, kAuthored),
                          Field("_hasAdditionalOffer", &Self::hasAdditionalOffer, kAuthored),
                          Field("_fullPriceProductId", &Self::fullPriceProductId, kAuthored),
                          Field("_saleValue", &Self::saleValue, kAuthored),
                          Field("_alternativeSaleValue", &Self::alternativeSaleValue, kAuthored),
                          Field("_bestPrice", &Self::bestPrice, kAuthored)};
    }
};

// The store catalogue.
class IAPStoreSettings {
public:
    // The bundles that dress the hero (outfits, backpacks), in the catalogue's order.
    const std::vector<IAPStoreBundleSettings>& BundlesOutfit() const { return _bundlesOutfit; }

    // The bundle of a kind, the outfit bundles after the others; none for `None`.
    [[nodiscard]] const IAPStoreBundleSettings* GetBundleSettings(IAPStoreBundleType type) const;

    // The bundle of an offer id, the outfit bundles after the others; none for an empty id.
    [[nodiscard]] const IAPStoreBundleSettings* GetBundleSettings(const std::string& offerId) const;

    [[nodiscard]] bool IsOutfitBundle(IAPStoreBundleType type) const;

    // The paid resource offer of an offer id; none for an empty id.
    [[nodiscard]] const IAPStoreResourceOfferSettings*
    GetResourceOfferSettings(const std::string& offerId) const;

    std::vector<Runtime::RawValue>& EditAdditionalOfferOverrides() {
        return _iapAdditionalOfferOverrides;
    }

    const std::vector<Runtime::RawValue>& AdditionalOfferOverrides() const {
        return _iapAdditionalOfferOverrides;
    }

    template <class Self = IAPStoreSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_bundles", &Self::_bundles, kAuthored),
            Field("_bundlesOutfit", &Self::_bundlesOutfit, kAuthored),
            Field("_resourceOffers", &Self::_resourceOffers, kAuthored),
            Field("_iapAdditionalOfferOverrides", &Self::_iapAdditionalOfferOverrides, kAuthored)};
    }

private:
    std::vector<IAPStoreBundleSettings> _bundles;
    std::vector<IAPStoreBundleSettings> _bundlesOutfit;
    std::vector<IAPStoreResourceOfferSettings> _resourceOffers;
    std::vector<Runtime::RawValue> _iapAdditionalOfferOverrides;
};

// The starter pack: the switch of its trader and screen, the mission that brings them and the
// bundle they sell (its product, captions and rewards).
class IAPStarterPackSettings {
public:
    bool IsEnabled() const { return _isEnabled; }

    // Empty: the pack sells from the start.
    const std::string& ActivationMission() const { return _activationMission; }

    const IAPStoreBundleSettings& Bundle() const { return _bundle; }

    template <class Self = IAPStarterPackSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isEnabled", &Self::_isEnabled, kAuthored),
                          Field("_activationMission", &Self::_activationMission, kAuthored),
                          Field("_bundle", &Self::_bundle, kAuthored)};
    }

private:
    bool _isEnabled = false;
    std::string _activationMission;
    IAPStoreBundleSettings _bundle;
};

// The icon of an offer when its resources are exactly these.
class AlternativeIconSet {
public:
    std::string offerId;
    std::vector<ResourceType> resourceTypes;
    std::string iconId;

    template <class Self = AlternativeIconSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("offerId", &Self::offerId, kAuthored),
                          Field("resourceTypes", &Self::resourceTypes, kAuthored),
                          Field("iconId", &Self::iconId, kAuthored)};
    }
};

}  // namespace Game
