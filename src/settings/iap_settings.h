/*
 * Holds the store's configuration as plain records, filled from JSON through the key-to-member
 * tuples that their Fields() return. IAPSettings gathers the records in lists, exposes part of
 * them through getters and answers lookups by bundle type, mission, product, offer or resource.
 * Where a lookup takes the first match, the order of the entries decides between duplicates.
 * Remote configuration writes to the same members, except those flagged as not remote, and the
 * Edit accessors open the catalogue, the no-ads offer and the store-id overrides to direct change.
 * Member initialisers supply whatever the data leaves out.
 */
#pragma once

// The in-game store and its paid offers: whether the store exists, its catalogue and the no-ads
// offer, the limited-time bundles and when they show, the cooldown of each bundle's resource
// offer, single-purchase, hidden and locked packs, the products that remove ads or extend the
// bag, the offers that missions start, offer colours and icons, the daily section's
// rewarded-video money product, the missions that unlock the gem and raid bundles, store-id
// suffix overrides and the starter pack.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/iap_store_bundle_type.h"
#include "settings/iap_store_settings.h"
#include "settings/no_ads_settings.h"
#include "settings/resource_special_offer_color.h"
#include "settings/sprite_reference.h"

namespace Game {

// The cooldown, in seconds, of a bundle's resource offer.
class IAPStoreBundleTime {
public:
    IAPStoreBundleType Type() const { return _type; }

    // Callers get this number through IAPSettings::GetIAPResourceOfferCooldown: an entry of
    // MinerPack with 90 makes it return 90, while a type without an entry gives 0.
    float Time() const { return _time; }

    // Pairs each JSON key with the member it fills. The key is a string of its own, so a member
    // can be renamed freely as long as its string stays; changing the string cuts off data written
    // with the old key. Being a template, the body is instantiated only when something uses it.
    template <class Self = IAPStoreBundleTime>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_time", &Self::_time, kAuthored)};
    }

private:
    // An entry whose data omits _type keeps this value, so it counts for StarterPack and not for
    // no bundle at all.
    IAPStoreBundleType _type = IAPStoreBundleType::StarterPack;
    // An entry left at 0 has the same effect as having no entry: no cooldown.
    float _time = 0;
};

// One showing of a limited bundle: seconds before it starts and seconds it lasts.
class IAPStoreLimitedBundleTime {
public:
    float Delay() const { return _delay; }

    float Duration() const { return _duration; }

    template <class Self = IAPStoreLimitedBundleTime>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_delay", &Self::_delay, kAuthored),
                          Field("_duration", &Self::_duration, kAuthored)};
    }

private:
    // Both times start at 0, so a showing that authors only one of them leaves the other at zero
    // seconds.
    float _delay = 0;
    float _duration = 0;
};

// The successive showings of a limited bundle; an infinite one repeats its last showing.
class IAPStoreLimitedBundleConfig {
public:
    IAPStoreBundleType Type() const { return _type; }

    // Decides what follows once the listed showings are used up. With two showings and two already
    // shown, a finite bundle has nothing left, while an infinite one gives its second showing
    // again, and does so for any higher count.
    bool IsInfiniteBundle() const { return _isInfiniteBundle; }

    // The position in the list is the number of showings that came before, so entry 0 is the first
    // showing. Inserting or removing an entry shifts what a player with a given count gets next.
    const std::vector<IAPStoreLimitedBundleTime>& BundleTimes() const { return _bundleTimes; }

    template <class Self = IAPStoreLimitedBundleConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_isInfiniteBundle", &Self::_isInfiniteBundle, kAuthored),
                          Field("_bundleTimes", &Self::_bundleTimes, kAuthored)};
    }

private:
    IAPStoreBundleType _type = IAPStoreBundleType::StarterPack;
    bool _isInfiniteBundle = false;
    // May be empty. For a finite bundle that means it has no showing; for an infinite one there is
    // no last showing to repeat, so the lookup warns and returns null, and CollectDataProblems
    // reports it.
    std::vector<IAPStoreLimitedBundleTime> _bundleTimes;
};

// A window along the mission sequence: hidden from reaching the start mission until passing the
// end mission; hidden for good without an end mission.
class IAPStoreBundleMissionLimits {
public:
    const std::string& StartHideMission() const { return _startHideMission; }

    // An entry that leaves this out describes a window that, once entered, does not close again.
    const std::string& EndHideMission() const { return _endHideMission; }

    template <class Self = IAPStoreBundleMissionLimits>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_startHideMission", &Self::_startHideMission, kAuthored),
                          Field("_endHideMission", &Self::_endHideMission, kAuthored)};
    }

private:
    std::string _startHideMission;
    std::string _endHideMission;
};

// The hide windows of one bundle type. Since the limits are a list, a pack can be hidden over one
// stretch of missions, return, and be hidden again over a later one.
class IAPStoreBundleLockConfig {
public:
    IAPStoreBundleType Type() const { return _type; }

    const std::vector<IAPStoreBundleMissionLimits>& Limits() const { return _limits; }

    template <class Self = IAPStoreBundleLockConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_limits", &Self::_limits, kAuthored)};
    }

private:
    IAPStoreBundleType _type = IAPStoreBundleType::StarterPack;
    std::vector<IAPStoreBundleMissionLimits> _limits;
};

// The counterpart of IAPStoreBundleLockConfig for offers named by a string id. Both use the same
// window record, so a change to IAPStoreBundleMissionLimits affects bundle locks and offer locks
// alike.
class IAPStoreOfferLockConfig {
public:
    const std::string& OfferId() const { return _offerId; }

    const std::vector<IAPStoreBundleMissionLimits>& Limits() const { return _limits; }

    template <class Self = IAPStoreOfferLockConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_offerId", &Self::_offerId, kAuthored),
                          Field("_limits", &Self::_limits, kAuthored)};
    }

private:
    std::string _offerId;
    std::vector<IAPStoreBundleMissionLimits> _limits;
};

// A store-id suffix and the one that replaces it.
class IAPStoreIdOverride {
public:
    // The key of the lookup. With the pair "a" to "b", looking up "a" gives "b", but looking up
    // "b" gives null, because a replacement is not itself a key unless another entry lists it as a
    // base.
    const std::string& BaseIdSuffix() const { return _baseIdSuffix; }

    const std::string& OverrideIdSuffix() const { return _overrideIdSuffix; }

    template <class Self = IAPStoreIdOverride>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_baseIdSuffix", &Self::_baseIdSuffix, kAuthored),
                          Field("_overrideIdSuffix", &Self::_overrideIdSuffix, kAuthored)};
    }

private:
    std::string _baseIdSuffix;
    std::string _overrideIdSuffix;
};

// A timed store offer that a mission starts; its product id is also its offer id.
class IapOfferConfig {
public:
    const std::string& MissionID() const { return _missionID; }

    const std::string& ProductId() const { return _iapProductId; }

    // Returns the same member as ProductId(), so the two cannot differ; giving an offer an id of
    // its own would need a new field and a new key.
    const std::string& OfferId() const { return _iapProductId; }

    // Counted in minutes, unlike the bundle cooldowns and the limited showings, which are in
    // seconds. A value of 1.5 is 90 seconds, so convert before mixing the two.
    float OfferTimeMinutes() const { return _offerTimeMinutes; }

    bool ShowOffer() const { return _showOffer; }

    bool ShowForceOffer() const { return _showForceOffer; }

    // Products whose earlier purchase suppresses the offer.
    const std::vector<std::string>& BlockingPurchases() const { return _blockingPurchases; }

    template <class Self = IapOfferConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionID", &Self::_missionID, kAuthored),
                          Field("_iapProductId", &Self::_iapProductId, kAuthored),
                          Field("_offerTimeMinutes", &Self::_offerTimeMinutes, kAuthored),
                          Field("_showOffer", &Self::_showOffer, kAuthored),
                          Field("_showForceOffer", &Self::_showForceOffer, kAuthored),
                          Field("_blockingPurchases", &Self::_blockingPurchases, kAuthored)};
    }

private:
    std::string _missionID;
    std::string _iapProductId;
    float _offerTimeMinutes = 0;
    // The two show flags are authored independently. An entry with only a mission and a product
    // has ShowOffer() true and ShowForceOffer() false.
    bool _showOffer = true;
    bool _showForceOffer = false;
    // Empty by default, in which case no earlier purchase holds the offer back.
    std::vector<std::string> _blockingPurchases;
};

// The bundle offered when a mission is reached.
class SettingsRecords::BundleOfferConfig {
public:
    const std::string& MissionID() const { return _missionID; }

    IAPStoreBundleType BundleType() const { return _bundleType; }

    template <class Self = BundleOfferConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionID", &Self::_missionID, kAuthored),
                          Field("_bundleType", &Self::_bundleType, kAuthored)};
    }

private:
    std::string _missionID;
    // None here, where the other bundle records start with StarterPack. An entry that gives only a
    // mission is still found by GetBundleOfferConfigForMission, so a non-null result does not yet
    // mean that a bundle is named.
    IAPStoreBundleType _bundleType = IAPStoreBundleType::None;
};

// Assigns a colour to a special offer by its id. Like the other SettingsRecords types here, it is
// declared as a nested class and defined outside it; IAPSettings gives it a shorter alias.
class SettingsRecords::ResourceSpecialOfferVisualConfig {
public:
    const std::string& OfferId() const { return _offerId; }

    ResourceSpecialOfferColor Color() const { return _color; }

    template <class Self = ResourceSpecialOfferVisualConfig>
    static constexpr auto Fields() {
        using Runtime::Alias;
        using Runtime::Field;
        // Two keys feed one member: _productId is accepted as another spelling of _offerId. Data
        // such as {"_productId": "xmas", "_color": "Xmas24"} is therefore found under the offer id
        // "xmas"; without the alias such an entry would keep an empty id and no longer match.
        return std::tuple{Field("_offerId", &Self::_offerId, kAuthored),
                          Alias("_productId", &Self::_offerId, kAuthored),
                          Field("_color", &Self::_color, kAuthored)};
    }

private:
    std::string _offerId;
    // The same colour that TryGetResourceSpecialOfferColor hands out when it finds nothing, so
    // only its bool result tells an entry without a colour from a missing entry.
    ResourceSpecialOfferColor _color = ResourceSpecialOfferColor::Blue;
};

// The store icon of a resource.
class SettingsRecords::StoreIAPResourceVisualConfig {
public:
    // The type is written with its namespace because the method has the same name, which hides the
    // enum inside this class. The member below needs the qualification for the same reason.
    Game::ResourceType ResourceType() const { return _resourceType; }

    const SpriteReference& Icon() const { return _icon; }

    template <class Self = StoreIAPResourceVisualConfig>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Both fields are flagged as not remote, in line with the list that holds these records,
        // so icons come from authored data alone.
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthoredNotRemote),
                          Field("_icon", &Self::_icon, kAuthoredNotRemote)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::None;
    SpriteReference _icon;
};

// The store's section of the game settings. It can be written again after the first load, by
// remote configuration or through the Edit accessors, so take pointers and references from it when
// they are needed: refilling or growing a list can invalidate what was obtained from it earlier.
class IAPSettings : public Loomwork::GameSettingsExternalSection {
public:
    using BundleOfferConfig = SettingsRecords::BundleOfferConfig;
    using ResourceSpecialOfferVisualConfig = SettingsRecords::ResourceSpecialOfferVisualConfig;
    using StoreIAPResourceVisualConfig = SettingsRecords::StoreIAPResourceVisualConfig;

    // The seconds of the type's first cooldown entry; 0 (no cooldown) without one.
    float GetIAPResourceOfferCooldown(IAPStoreBundleType type) const;

    // Tests the id against the remove-ads list only. Products that extend the bag have a separate
    // list, so an id such as "noads" in this one does not make IsProductExtendsBagCapacity true; a
    // product that does both must be in both.
    bool IsProductRemoveAds(std::string_view productID) const;
    bool IsProductExtendsBagCapacity(std::string_view productID) const;
    bool IsResourceOfferBlocked(std::string_view offerID) const;
    bool IsOfferDisabledInScreen(std::string_view offerID) const;
    // Blocks by bundle type, where IsResourceOfferBlocked blocks by offer id. The two lists are
    // authored separately, and blocking a bundle adds no offer id to the other.
    bool IsResourcebundleBlocked(IAPStoreBundleType bundleType) const;
    bool IsStorePackDisabledInScreen(IAPStoreBundleType bundleType) const;

    // The first entry of the key, or null.
    const StoreIAPResourceVisualConfig*
    GetStoreResourceVisualConfig(ResourceType resourceType) const;
    // Searches its own list, separate from that of GetIapOfferConfigForMission, so one mission may
    // have an entry in both, in either or in none. Check each result for null before use.
    const BundleOfferConfig* GetBundleOfferConfigForMission(std::string_view missionID) const;
    // With two entries for the same mission the later one is not reached, whatever its flags say.
    const IapOfferConfig* GetIapOfferConfigForMission(std::string_view missionID) const;

    // The show schedules of the limited bundles, in the settings' order.
    const std::vector<IAPStoreLimitedBundleConfig>& IAPStoreLimitedBundleConfigs() const {
        return _iapStoreLimitedBundleConfigs;
    }

    // The showing after `bundleShowsTime` earlier ones: that one while there is one, then the
    // last one for an infinite bundle; null otherwise, for a type without a config, and (with a
    // warning) for an infinite bundle without showings.
    const IAPStoreLimitedBundleTime* GetIAPStoreLimitedBundleTime(IAPStoreBundleType type,
                                                                  int bundleShowsTime) const;

    // The replacement of the suffix, or null.
    const std::string* GetStoreIdOverrideSuffix(std::string_view baseIdSuffix) const;

    // The colour of the offer's first config; false and Blue without one.
    bool TryGetResourceSpecialOfferColor(std::string_view offerId,
                                         ResourceSpecialOfferColor& color) const;

    // The icon of the first alternative set of the offer whose resources are exactly those of
    // the resource rewards (as many, each of them among them); else the offer id.
    std::string GetIcon(std::string_view offerId,
                        const std::vector<StoreScreenRewardSettings>& rewards) const;

    // Authored data a lookup cannot serve (an infinite bundle without showings), one line each.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    // The live store catalogue and store-id overrides, which remote configuration edits.
    IAPStoreSettings& EditIAPStoreSettings() { return _iAPStoreSettings; }

    // Hands out the list itself and not a copy, so a change shows in the next
    // GetStoreIdOverrideSuffix. Adding entries can move the strings, so do not keep a suffix
    // pointer across an edit.
    std::vector<IAPStoreIdOverride>& EditStoreIdOverrides() { return _iapStoreIdOverrides; }

    // The same object that NoAdsSettings() returns as const; readers holding that reference see
    // edits at once.
    Sunmeadow::NoAdsSettings& EditNoAdsSettings() { return _noAdsSettings; }

    bool IapStoreAvailable() const { return _iapStoreAvailable; }

    const IAPStoreSettings& GetIAPStoreSettings() const { return _iAPStoreSettings; }

    // The type is spelled with its namespace, since within this class the plain name means this
    // method.
    const Sunmeadow::NoAdsSettings& NoAdsSettings() const { return _noAdsSettings; }

    const std::vector<IAPStoreIdOverride>& StoreIdOverrides() const { return _iapStoreIdOverrides; }

    const std::vector<IAPStoreBundleType>& IapStorePackOneUseForced() const {
        return _iapStorePackOneUseForced;
    }

    const std::vector<IAPStoreBundleLockConfig>& IapStorePackLockConfigsInScreen() const {
        return _iapStorePackLockConfigsInScreen;
    }

    const std::vector<IAPStoreOfferLockConfig>& IapOfferLockConfigsInScreen() const {
        return _iapOfferLockConfigsInScreen;
    }

    // The list behind IsProductRemoveAds; use that test for a single id, and this getter when the
    // ids themselves are needed.
    const std::vector<std::string>& RemoveAdsProductIds() const { return _removeAdsProductIds; }

    const std::vector<std::string>& BlockedResourceOfferIds() const {
        return _blockedResourceOfferIds;
    }

    // Despite the name the entries are IAPStoreBundleType values, not id strings, so they cannot
    // be compared with the offer ids of BlockedResourceOfferIds.
    const std::vector<IAPStoreBundleType>& BlockedResourceBundleIds() const {
        return _blockedResourceBundleIds;
    }

    int BagExtendCapacityValue() const { return _bagExtendCapacityValue; }

    const std::vector<BundleOfferConfig>& BundleOfferConfigs() const { return _bundleOfferConfigs; }

    const std::string& DefaultOffer() const { return _defaultOffer; }

    bool AutoShowTicketsStore() const { return _autoShowTicketsStore; }

    float AutoShowTicketsStoreDelay() const { return _autoShowTicketsStoreDelay; }

    bool ShowStarterPackInStoreImmediately() const { return _showStarterPackInStoreImmediately; }

    // A plain number that this class neither checks against a range nor maps to an enum, so the
    // caller must cope with any int the data holds. The same goes for the two style numbers below.
    int BundleOfferScreentType() const { return _bundleOfferScreentType; }

    int SmallOfferScreentType() const { return _smallOfferScreentType; }

    int FullscreenOfferStyle() const { return _fullscreenOfferStyle; }

    float TraderYOffset() const { return _traderYOffset; }

    bool BagExtensionEveryPurchaseEnable() const { return _bagExtensionEveryPurchaseEnable; }

    // Entries come out in authored order, with no sorting or removal of duplicates; the list is
    // empty until data fills it.
    const std::vector<ResourceType>& ShopResourceOrder() const { return _shopResourceOrder; }

    bool ShopResourceOffersOutlineEnabled() const { return _shopResourceOffersOutlineEnabled; }

    int ShopMoneyCountForRewardedVideo() const { return _shopMoneyCountForRewardedVideo; }

    int ShopMoneyRewardedVideoCount() const { return _shopMoneyRewardedVideoCount; }

    const std::string& AllDailySlotsAfterMission() const { return _allDailySlotsAfterMission; }

    const std::string& GemsStoreBundleAfterMissionStart() const {
        return _gemsStoreBundleAfterMissionStart;
    }

    const std::string& GemsStoreBundleAfterMissionStart2() const {
        return _gemsStoreBundleAfterMissionStart2;
    }

    const std::string& GemsStoreBundleAfterMissionStart3() const {
        return _gemsStoreBundleAfterMissionStart3;
    }

    const std::string& GemsStoreBundleToMissionStart() const {
        return _gemsStoreBundleToMissionStart;
    }

    const std::string& GemsStoreBundleToMissionStart2() const {
        return _gemsStoreBundleToMissionStart2;
    }

    const std::string& GemsStoreBundleToMissionStart3() const {
        return _gemsStoreBundleToMissionStart3;
    }

    const std::string& RaidStoreBundleAfterMissionStart() const {
        return _raidStoreBundleAfterMissionStart;
    }

    const IAPStarterPackSettings& StarterPackSettings() const { return _starterPackSettings; }

    template <class Self = IAPSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Every member of the class has its row here. A new member needs one too, or it will keep
        // its initialiser whatever the data says. The keys must match the data letter for letter,
        // including spellings such as _iAPStoreSettings and _bundleOfferScreentType. Of these rows
        // only _iAPResourceVisualConfigs is closed to remote configuration; think about which flag
        // a new row should have.
        return std::tuple{
            Field("_iapStoreAvailable", &Self::_iapStoreAvailable, kAuthored),
            Field("_iAPStoreSettings", &Self::_iAPStoreSettings, kAuthored),
            Field("_noAdsSettings", &Self::_noAdsSettings, kAuthored),
            Field("_iapStoreLimitedBundleConfigs", &Self::_iapStoreLimitedBundleConfigs, kAuthored),
            Field("_iapResourceOfferCooldown", &Self::_iapResourceOfferCooldown, kAuthored),
            Field("_bundleOfferConfigs", &Self::_bundleOfferConfigs, kAuthored),
            Field("_iapStorePackOneUseForced", &Self::_iapStorePackOneUseForced, kAuthored),
            Field("_iapStorePackDisabledInScreen", &Self::_iapStorePackDisabledInScreen, kAuthored),
            Field("_iapStorePackLockConfigsInScreen", &Self::_iapStorePackLockConfigsInScreen,
                  kAuthored),
            Field("_removeAdsProductIds", &Self::_removeAdsProductIds, kAuthored),
            Field("_bagExtendCapacityProductIds", &Self::_bagExtendCapacityProductIds, kAuthored),
            Field("_blockedResourceOfferIds", &Self::_blockedResourceOfferIds, kAuthored),
            Field("_blockedResourceBundleIds", &Self::_blockedResourceBundleIds, kAuthored),
            Field("_bagExtensionEveryPurchaseEnable", &Self::_bagExtensionEveryPurchaseEnable,
                  kAuthored),
            Field("_bagExtendCapacityValue", &Self::_bagExtendCapacityValue, kAuthored),
            Field("_iAPResourceVisualConfigs", &Self::_iAPResourceVisualConfigs,
                  kAuthoredNotRemote),
            Field("_iapOfferConfigs", &Self::_iapOfferConfigs, kAuthored),
            Field("_iapOfferDisabledInScreen", &Self::_iapOfferDisabledInScreen, kAuthored),
            Field("_iapOfferLockConfigsInScreen", &Self::_iapOfferLockConfigsInScreen, kAuthored),
            Field("_defaultOffer", &Self::_defaultOffer, kAuthored),
            Field("_shopResourceOrder", &Self::_shopResourceOrder, kAuthored),
            Field("_resourceSpecialOfferVisualConfigs", &Self::_resourceSpecialOfferVisualConfigs,
                  kAuthored),
            Field("_shopResourceOffersOutlineEnabled", &Self::_shopResourceOffersOutlineEnabled,
                  kAuthored),
            Field("_shopMoneyCountForRewardedVideo", &Self::_shopMoneyCountForRewardedVideo,
                  kAuthored),
            Field("_shopMoneyRewardedVideoCount", &Self::_shopMoneyRewardedVideoCount, kAuthored),
            Field("_allDailySlotsAfterMission", &Self::_allDailySlotsAfterMission, kAuthored),
            Field("_gemsStoreBundleAfterMissionStart", &Self::_gemsStoreBundleAfterMissionStart,
                  kAuthored),
            Field("_gemsStoreBundleAfterMissionStart2", &Self::_gemsStoreBundleAfterMissionStart2,
                  kAuthored),
            Field("_gemsStoreBundleAfterMissionStart3", &Self::_gemsStoreBundleAfterMissionStart3,
                  kAuthored),
            Field("_gemsStoreBundleToMissionStart", &Self::_gemsStoreBundleToMissionStart,
                  kAuthored),
            Field("_gemsStoreBundleToMissionStart2", &Self::_gemsStoreBundleToMissionStart2,
                  kAuthored),
            Field("_gemsStoreBundleToMissionStart3", &Self::_gemsStoreBundleToMissionStart3,
                  kAuthored),
            Field("_raidStoreBundleAfterMissionStart", &Self::_raidStoreBundleAfterMissionStart,
                  kAuthored),
            Field("_iapStoreIdOverrides", &Self::_iapStoreIdOverrides, kAuthored),
            Field("_autoShowTicketsStore", &Self::_autoShowTicketsStore, kAuthored),
            Field("_autoShowTicketsStoreDelay", &Self::_autoShowTicketsStoreDelay, kAuthored),
            Field("_showStarterPackInStoreImmediately", &Self::_showStarterPackInStoreImmediately,
                  kAuthored),
            Field("_bundleOfferScreentType", &Self::_bundleOfferScreentType, kAuthored),
            Field("_smallOfferScreentType", &Self::_smallOfferScreentType, kAuthored),
            Field("_fullscreenOfferStyle", &Self::_fullscreenOfferStyle, kAuthored),
            Field("_traderYOffset", &Self::_traderYOffset, kAuthored),
            Field("_starterPackSettings", &Self::_starterPackSettings, kAuthored),
            Field("_alternativeIconSet", &Self::_alternativeIconSet, kAuthored),
        };
    }

private:
    // The store exists unless the data turns it off explicitly.
    bool _iapStoreAvailable = true;
    IAPStoreSettings _iAPStoreSettings;
    Sunmeadow::NoAdsSettings _noAdsSettings;
    std::vector<IAPStoreLimitedBundleConfig> _iapStoreLimitedBundleConfigs;
    // One entry for each type is enough: the lookup uses the first, so a second entry for
    // MinerPack would have no effect on its cooldown.
    std::vector<IAPStoreBundleTime> _iapResourceOfferCooldown;
    std::vector<BundleOfferConfig> _bundleOfferConfigs;
    std::vector<IAPStoreBundleType> _iapStorePackOneUseForced;
    std::vector<IAPStoreBundleType> _iapStorePackDisabledInScreen;
    std::vector<IAPStoreBundleLockConfig> _iapStorePackLockConfigsInScreen;
    std::vector<std::string> _removeAdsProductIds;
    // Has no getter; outside code can only ask about one product through
    // IsProductExtendsBagCapacity.
    std::vector<std::string> _bagExtendCapacityProductIds;
    std::vector<std::string> _blockedResourceOfferIds;
    std::vector<IAPStoreBundleType> _blockedResourceBundleIds;
    bool _bagExtensionEveryPurchaseEnable = true;
    // Stays 0 until data sets it, so listing products in _bagExtendCapacityProductIds does not by
    // itself supply an amount.
    int _bagExtendCapacityValue = 0;
    // A remote block that names this key leaves the list as authored, while other keys in the same
    // block still take effect.
    std::vector<StoreIAPResourceVisualConfig> _iAPResourceVisualConfigs;
    std::vector<IapOfferConfig> _iapOfferConfigs;
    std::vector<std::string> _iapOfferDisabledInScreen;
    std::vector<IAPStoreOfferLockConfig> _iapOfferLockConfigsInScreen;
    // Used when the data names no default offer. The string is an id, so it has to agree with the
    // id used elsewhere for that offer.
    std::string _defaultOffer = "winteroffer";
    std::vector<ResourceType> _shopResourceOrder;
    std::vector<ResourceSpecialOfferVisualConfig> _resourceSpecialOfferVisualConfigs;
    bool _shopResourceOffersOutlineEnabled = true;
    int _shopMoneyCountForRewardedVideo = 100;
    int _shopMoneyRewardedVideoCount = 2;
    std::string _allDailySlotsAfterMission = "CompleteCave_1";  // no operation reads it
    // The three After missions have built-in ids, so data that omits them still leaves these in
    // force; the three To missions below start without one.
    std::string _gemsStoreBundleAfterMissionStart = "Unlock_Level_Progress_1";
    std::string _gemsStoreBundleAfterMissionStart2 = "Unlock_Level_Progress_2";
    std::string _gemsStoreBundleAfterMissionStart3 = "Unlock_Level_Progress_3";
    std::string _gemsStoreBundleToMissionStart;
    std::string _gemsStoreBundleToMissionStart2;
    std::string _gemsStoreBundleToMissionStart3;
    // Begins with the same mission id as _gemsStoreBundleAfterMissionStart3, but the members are
    // independent: authoring one leaves the other where it was.
    std::string _raidStoreBundleAfterMissionStart = "Unlock_Level_Progress_3";
    // While this is empty, GetStoreIdOverrideSuffix returns null for every suffix.
    std::vector<IAPStoreIdOverride> _iapStoreIdOverrides;
    bool _autoShowTicketsStore = true;
    float _autoShowTicketsStoreDelay = 1;
    bool _showStarterPackInStoreImmediately = true;
    int _bundleOfferScreentType = 0;
    int _smallOfferScreentType = 0;  // no operation reads it
    int _fullscreenOfferStyle = 0;
    // A fallback that both authored and remote data can replace: a remote block with
    // "_traderYOffset": 5 makes TraderYOffset() return 5.
    float _traderYOffset = 3;
    IAPStarterPackSettings _starterPackSettings;
    // Order matters to GetIcon, which returns the first set that fits the offer and its resources.
    // Repeats count: rewards of Wood and Wood need a set of two resources, so a set with a single
    // Wood does not fit.
    std::vector<AlternativeIconSet> _alternativeIconSet;
};

// The runtime name is a separate string, so renaming the class does not change it.
RUNTIME_TYPE_NAME(IAPSettings, "Game.IAPSettings");

// The section's conversions compile in iap_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IAPSettings);

}  // namespace Game
