#pragma once

// The records the offers' area of the save stores: limited-time bundles, trader offer purchase
// times, reward overrides of remote offers and the no-ads offer.

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_set.h"

namespace Game {

// A limited-time bundle's place in its schedule; the store's limited-bundle logic reads and
// writes the fields directly.
class IAPTimeLimitedBundleData {
public:
    // The bundle is on show now.
    bool isActive = false;
    // The start of the current or next showing.
    Runtime::DateTime startOfferTime;
    // The index of the current showing in the bundle's schedule.
    int offersCount = 0;

    template <class Self = IAPTimeLimitedBundleData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("isActive", &Self::isActive),
                          Field("startOfferTime", &Self::startOfferTime),
                          Field("offersCount", &Self::offersCount)};
    }
};

// When a trader's resource offer with a cooldown was last bought.
class ResourceOfferPurchaseTime {
public:
    ResourceOfferPurchaseTime() = default;

    // Stamped with `purchaseTime` (the device clock's now).
    ResourceOfferPurchaseTime(std::string offerName, Runtime::DateTime purchaseTime)
        : OfferName(std::move(offerName))
        , LastPurchaseTime(purchaseTime) {}

    std::optional<std::string> OfferName;
    Runtime::DateTime LastPurchaseTime;

    bool IsEmpty() const { return !OfferName || OfferName->empty(); }

    template <class Self = ResourceOfferPurchaseTime>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("OfferName", &Self::OfferName),
                          Field("LastPurchaseTime", &Self::LastPurchaseTime)};
    }
};

// One reward id of a remote offer replaced by another.
class StringOverride {
public:
    StringOverride() = default;

    StringOverride(std::string originalString, std::string newString)
        : _originalString(std::move(originalString))
        , _newString(std::move(newString)) {}

    const std::optional<std::string>& OriginalString() const { return _originalString; }

    const std::optional<std::string>& NewString() const { return _newString; }

    template <class Self = StringOverride>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_originalString", &Self::_originalString),
                          Field("_newString", &Self::_newString)};
    }

private:
    std::optional<std::string> _originalString;
    std::optional<std::string> _newString;
};

// The reward replacements of one remote offer publication.
class OfferRewardsOverride {
public:
    std::vector<StringOverride>& Overrides() { return _overrides; }

    const std::vector<StringOverride>& Overrides() const { return _overrides; }

    template <class Self = OfferRewardsOverride>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_overrides", &Self::_overrides)};
    }

private:
    std::vector<StringOverride> _overrides;
};

// The no-ads offer: the offer on show with its time limit, and the sale missions already used.
class NoAdsOfferData {
public:
    const std::optional<std::string>& LastOfferId() const { return _lastOfferId; }

    const std::optional<Runtime::DateTime>& LastOfferTimeLimit() const {
        return _lastOfferTimeLimit;
    }

    // The offer on show: a limit at or before `now` clears the offer first. True when an offer
    // id is left.
    bool GetActiveOffer(Runtime::DateTime now, std::optional<std::string>& offerId,
                        std::optional<Runtime::DateTime>& timeLimit);

    void SetActiveOffer(std::string offerId, Runtime::DateTime timeLimit) {
        _lastOfferId = std::move(offerId);
        _lastOfferTimeLimit = timeLimit;
    }

    void RemoveActiveOffer() {
        _lastOfferId.reset();
        _lastOfferTimeLimit.reset();
    }

    void AddSaleMissionByLevel(const std::string& id) { _saleMissionsByLevel.insert(id); }

    bool ContainsSaleMissionByLevel(const std::string& id) const {
        return _saleMissionsByLevel.contains(id);
    }

    void AddSaleMissionByImpressionNumber(const std::string& id) {
        _saleMissionsByImpressionNumber.insert(id);
    }

    bool ContainsSaleMissionByImpressionNumber(const std::string& id) const {
        return _saleMissionsByImpressionNumber.contains(id);
    }

    int SaleMissionsByImpressions = 0;
    bool ShowAfterPrediction = false;

    template <class Self = NoAdsOfferData>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple{
            Field("_lastOfferId", &Self::_lastOfferId, kIgnoreNull),
            Field("_lastOfferTimeLimit", &Self::_lastOfferTimeLimit, kIgnoreNull),
            Field("_saleMissionsByLevel", &Self::_saleMissionsByLevel),
            Field("_saleMissionsByImpressionNumber", &Self::_saleMissionsByImpressionNumber),
            Field("SaleMissionsByImpressions", &Self::SaleMissionsByImpressions),
            Field("ShowAfterPrediction", &Self::ShowAfterPrediction)};
    }

private:
    std::optional<std::string> _lastOfferId;
    std::optional<Runtime::DateTime> _lastOfferTimeLimit;
    Runtime::OrderedSet<std::string> _saleMissionsByLevel;
    Runtime::OrderedSet<std::string> _saleMissionsByImpressionNumber;
};

}  // namespace Game
