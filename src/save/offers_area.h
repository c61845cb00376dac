#pragma once

// The offers of the save: when each resource offer, resource pack offer and bundle resource
// offer was last taken, the amounts gathered toward resource offers, the special, timed and
// remote offers already shown, the limited-time bundles and their expiry, the reward overrides
// of remote offers, the store offer a mission started, the trader offers' purchase times and the
// no-ads offer. Every time here is the device's UTC clock (GameSaveServices::DeviceUtcNow), not
// the game clock; MinValue means never.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "resources/resource_type.h"
#include "save/offer_records.h"
#include "save/resource_level_container.h"
#include "save/tolerant_enum_collections.h"
#include "settings/iap_settings.h"

namespace Game {

class OffersArea {
public:
    using TimeLimitedBundlePtr = std::shared_ptr<IAPTimeLimitedBundleData>;

    // After SetLastResourcePackOfferTime (the pack offer id).
    Runtime::Event<const std::string&> LastResourcePackOfferTimeWasChanged;
    // After SetLastResourceOfferTime.
    Runtime::Event<ResourceType> LastResourceOfferTimeWasChanged;

    OffersArea() = default;
    OffersArea(const OffersArea&) = delete;
    OffersArea& operator=(const OffersArea&) = delete;

    ResourceLevelContainer& ResourceOffer() { return _resourceOffer; }

    ResourceLevelContainer& ResourcePackOffer() { return _resourcePackOffer; }

    // Resource pack offers, by the offer's world-object id. A blank id stores nothing and
    // reads MinValue.
    Runtime::DateTime GetLastResourcePackOfferTime(const std::string& packOfferId);
    void InitializeLastResourcePackOfferTime(const std::string& packOfferId);
    void SetLastResourcePackOfferTime(const std::string& packOfferId, Runtime::DateTime time);

    // Resource offers, by resource; a missing entry is created at MinValue.
    Runtime::DateTime GetLastResourceOfferTime(ResourceType type);
    void InitializeLastResourceOfferTime(ResourceType type);
    void SetLastResourceOfferTime(ResourceType type, Runtime::DateTime time);

    // The amount gathered toward the resource's offer; 0 when absent.
    std::int32_t GetResourceOfferBlocker(ResourceType type) const;
    void ChangeResourceOfferBlocker(ResourceType type, std::int32_t value);

    // Shown marks: blank ids and ids already listed are ignored. A special offer shown for the
    // first time is also offered to the store's packs section as new.
    void SpecialOfferWasShown(const std::string& offerID);
    void TimeOfferWasShown(const std::string& offerID);
    void MarkRemoteOfferAsShown(const std::string& offerId);

    const std::vector<std::string>& SpecialOffersWereShown() const {
        return _specialOffersWereShown;
    }

    const std::vector<std::string>& TimeOffersWereShown() const { return _timeOffersWereShown; }

    const std::vector<std::string>& ShownRemoteOffers() const { return _shownRemoteOffers; }

    // The trader shows such an offer by itself only the first time it shows up.
    void WasShownOnEnable(IAPStoreBundleType type) { _iapResourceOfferShown.insert(type); }

    void WasShownOnEnable(const std::string& offerId) {
        _iapResourceOfferProductShown.insert(offerId);
    }

    bool CanShowOnEnable(IAPStoreBundleType type) const {
        return !_iapResourceOfferShown.contains(type);
    }

    bool CanShowOnEnable(const std::string& offerId) const {
        return !_iapResourceOfferProductShown.contains(offerId);
    }

    // The bundle's resource offer is out of its cooldown (the settings' cooldown since its last
    // purchase); a bundle never bought gets a MinValue entry.
    bool IsIAPResourceOfferAvailable(IAPStoreBundleType type);
    // The last purchase, or MinValue; creates nothing.
    Runtime::DateTime GetIAPResourceOfferPurchaseTime(IAPStoreBundleType type) const;
    // Stamps the bundle's purchase now, which starts its cooldown.
    void UpdateIAPResourceOfferTime(IAPStoreBundleType type);

    // Limited-time bundles. Adding keeps a running bundle's data as it is.
    std::vector<IAPStoreBundleType> GetLimitedOffers() const;
    void AddIAPTimeLimitedOffer(IAPStoreBundleType type);

    void RemoveIAPTimeLimitedOffer(IAPStoreBundleType type) { _timeLimitedOffers.erase(type); }

    // The running bundle's data, shared with the store, or null.
    TimeLimitedBundlePtr GetIAPTimeLimitedBundleData(IAPStoreBundleType type) const;

    void SetIAPTimeLimitedBundleExpired(IAPStoreBundleType type) {
        _timeLimitedExpiredOffers.insert(type);
    }

    bool IsIAPTimeLimitedBundleExpired(IAPStoreBundleType type) const {
        return _timeLimitedExpiredOffers.contains(type);
    }

    // The reward replacements of remote offers, by publication id; filled by the remote offers.
    Runtime::OrderedMap<std::string, OfferRewardsOverride>& OffersEquipmentOverrides() {
        return _offersEquipmentOverrides;
    }

    void CleanOfferOverrides(const std::string& publicationOfferID) {
        _offersEquipmentOverrides.erase(publicationOfferID);
    }

    Runtime::DateTime GemsOfferStartTime() const { return _goldOfferStartTime; }

    void SetGemsOfferStartTime(Runtime::DateTime value) { _goldOfferStartTime = value; }

    // The store offer a mission started.
    const std::optional<std::string>& IapOfferId() const { return _iapOfferType; }

    const std::optional<std::string>& IapOfferProductId() const { return _iapOfferProductId; }

    const std::optional<std::string>& IapMissionId() const { return _iapMissionId; }

    Runtime::DateTime IapOfferTime() const { return _iapOfferTime; }

    void SetIapOffer(std::string offerId, std::string productId, std::string missionId,
                     Runtime::DateTime time);
    // Empties the three ids; the time stays.
    void ResetIapOffer();

    // Trader resource offers with a cooldown: at most one purchase entry per offer.
    std::vector<ResourceOfferPurchaseTime>& ResourceOfferPurchaseTimes();
    std::optional<Runtime::DateTime> TryGetResourceOfferPurchaseTime(const std::string& offerId);
    // After a completed purchase: stamps the offer now when the store catalogue gives it a
    // cooldown above 0.
    void SetResourceOfferCooldown(const std::string& offerId);
    void ResetOfferPurchaseTime(const std::string& offerId);

    void ResetOfferCooldowns() { ResourceOfferPurchaseTimes().clear(); }

    bool NoAdsTicketsWasAdded() const { return _noAdsTicketsWasAdded; }

    void SetNoAdsTicketsWasAdded(bool value) { _noAdsTicketsWasAdded = value; }

    bool NoAdsForceAfterRateAppWasShown() const { return _noAdsForceAfterRateAppWasShown; }

    void SetNoAdsForceAfterRateAppWasShown(bool value) { _noAdsForceAfterRateAppWasShown = value; }

    NoAdsOfferData& NoAdsOffer() { return _noAdsOffer; }

    void SetNoAdsOffer(NoAdsOfferData value) { _noAdsOffer = std::move(value); }

    // The no-ads offer on show, its limit read on the device clock.
    bool GetActiveNoAdsOffer(std::optional<std::string>& offerId,
                             std::optional<Runtime::DateTime>& timeLimit);

    template <class Self = OffersArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_lastResourcePackOfferTimes", &Self::_lastResourcePackOfferTimes),
            Field("_resourceOffer", &Self::_resourceOffer),
            Field("_resourcePackOffer", &Self::_resourcePackOffer),
            Field("_lastResourceOfferTimes", &Self::_lastResourceOfferTimes),
            Field("_resourceOfferBlockers", &Self::_resourceOfferBlockers),
            Field("_specialOffersWereShown", &Self::_specialOffersWereShown),
            Field("_timeOffersWereShown", &Self::_timeOffersWereShown),
            Field("_lastIAPResourceOfferTimes", &Self::_lastIAPResourceOfferTimes),
            Field("_iapResourceOfferShown", &Self::_iapResourceOfferShown),
            Field("_iapResourceOfferProductShown", &Self::_iapResourceOfferProductShown),
            Field("_timeLimitedOffers", &Self::_timeLimitedOffers),
            Field("_timeLimitedExpiredOffers", &Self::_timeLimitedExpiredOffers),
            Field("_shownRemoteOffers", &Self::_shownRemoteOffers),
            Field("_offersEquipmentOverrides", &Self::_offersEquipmentOverrides),
            Field("_goldOfferStartTime", &Self::_goldOfferStartTime),
            Field("_iapOfferType", &Self::_iapOfferType),
            Field("_iapOfferProductId", &Self::_iapOfferProductId),
            Field("_iapMissionId", &Self::_iapMissionId),
            Field("_iapOfferTime", &Self::_iapOfferTime),
            Field("_resourceOfferPurchaseTimes", &Self::_resourceOfferPurchaseTimes),
            Field("_noAdsTicketsWasAdded", &Self::_noAdsTicketsWasAdded),
            Field("_noAdsForceAfterRateAppWasShown", &Self::_noAdsForceAfterRateAppWasShown),
            Field("NoAdsOffer", &Self::_noAdsOffer),
        };
    }

private:
    static constexpr Runtime::DateTime kNever = Runtime::DateTime::MinValue();

    Runtime::OrderedMap<std::string, Runtime::DateTime> _lastResourcePackOfferTimes;
    ResourceLevelContainer _resourceOffer;
    ResourceLevelContainer _resourcePackOffer;
    TolerantEnumMap<ResourceType, Runtime::DateTime> _lastResourceOfferTimes;
    TolerantEnumMap<ResourceType, std::int32_t> _resourceOfferBlockers;
    std::vector<std::string> _specialOffersWereShown;
    std::vector<std::string> _timeOffersWereShown;
    TolerantEnumMap<IAPStoreBundleType, Runtime::DateTime> _lastIAPResourceOfferTimes;
    TolerantEnumSet<IAPStoreBundleType> _iapResourceOfferShown;
    Runtime::OrderedSet<std::string> _iapResourceOfferProductShown;
    TolerantEnumMap<IAPStoreBundleType, TimeLimitedBundlePtr> _timeLimitedOffers;
    TolerantEnumSet<IAPStoreBundleType> _timeLimitedExpiredOffers;
    std::vector<std::string> _shownRemoteOffers;
    Runtime::OrderedMap<std::string, OfferRewardsOverride> _offersEquipmentOverrides;
    Runtime::DateTime _goldOfferStartTime = kNever;
    std::optional<std::string> _iapOfferType;
    std::optional<std::string> _iapOfferProductId;
    std::optional<std::string> _iapMissionId;
    Runtime::DateTime _iapOfferTime = kNever;
    std::optional<std::vector<ResourceOfferPurchaseTime>> _resourceOfferPurchaseTimes;
    bool _noAdsTicketsWasAdded = false;
    bool _noAdsForceAfterRateAppWasShown = false;
    NoAdsOfferData _noAdsOffer;
};

// Compiled in offers_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(OffersArea);

}  // namespace Game
