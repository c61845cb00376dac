/*
 * Answers when an offer was last taken, shown or bought from maps and lists held in the save. The
 * clock and the trader cooldowns come from the current GameSaveServices, so these must be set
 * before a call that needs them; bundle cooldowns come from the game settings. Some getters insert
 * a missing entry, so merely asking can change what is saved, while the const ones leave the maps
 * alone. The setters for pack and resource times store first and raise their event afterwards, so
 * a listener that reads back gets the new time.
 */
#include "save/offers_area.h"

#include <algorithm>

#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// Looks the services up on each call, so a replaced service object or a moved clock counts at
// once.
Runtime::DateTime OffersNow() {
    return GameSaveServices::Current().DeviceUtcNow();
}

// Appends a shown id once; blank ids are never stored. True when it was appended.
bool AppendShownOnce(std::vector<std::string>& list, const std::string& id) {
    if (Runtime::IsNullOrWhiteSpace(id) || std::ranges::find(list, id) != list.end()) {
        return false;
    }
    list.push_back(id);
    return true;
}

}  // namespace

RUNTIME_RECORD_PART(OffersArea)

bool NoAdsOfferData::GetActiveOffer(Runtime::DateTime now, std::optional<std::string>& offerId,
                                    std::optional<Runtime::DateTime>& timeLimit) {
    // The limit itself already counts as expired: with a limit of 13:00, a call at 13:00 removes
    // the offer before the outputs are filled. An offer without a limit stays until it is removed
    // elsewhere.
    if (_lastOfferTimeLimit && *_lastOfferTimeLimit <= now) {
        RemoveActiveOffer();
    }
    offerId = _lastOfferId;
    timeLimit = _lastOfferTimeLimit;
    // An empty id means no offer, but both outputs have been written by then, also when the result
    // is false.
    return offerId && !offerId->empty();
}

Runtime::DateTime OffersArea::GetLastResourcePackOfferTime(const std::string& packOfferId) {
    if (Runtime::IsNullOrWhiteSpace(packOfferId)) {
        return kNever;
    }
    // try_emplace leaves an existing time untouched and otherwise inserts MinValue, so the first
    // read of an id adds it to the save.
    return _lastResourcePackOfferTimes.try_emplace(packOfferId, kNever)
        .first->second.ToUniversalTime();
}

void OffersArea::InitializeLastResourcePackOfferTime(const std::string& packOfferId) {
    if (!Runtime::IsNullOrWhiteSpace(packOfferId)) {
        _lastResourcePackOfferTimes.try_emplace(packOfferId, kNever);
    }
}

void OffersArea::SetLastResourcePackOfferTime(const std::string& packOfferId,
                                              Runtime::DateTime time) {
    if (Runtime::IsNullOrWhiteSpace(packOfferId)) {
        return;
    }
    _lastResourcePackOfferTimes.insert_or_assign(packOfferId, time.ToUniversalTime());
    LastResourcePackOfferTimeWasChanged.Raise(packOfferId);
}

Runtime::DateTime OffersArea::GetLastResourceOfferTime(ResourceType type) {
    return _lastResourceOfferTimes.try_emplace(type, kNever).first->second.ToUniversalTime();
}

void OffersArea::InitializeLastResourceOfferTime(ResourceType type) {
    _lastResourceOfferTimes.try_emplace(type, kNever);
}

void OffersArea::SetLastResourceOfferTime(ResourceType type, Runtime::DateTime time) {
    _lastResourceOfferTimes.insert_or_assign(type, time.ToUniversalTime());
    LastResourceOfferTimeWasChanged.Raise(type);
}

std::int32_t OffersArea::GetResourceOfferBlocker(ResourceType type) const {
    // Uses find, not try_emplace, so that a read adds no zero counter to the save.
    auto found = _resourceOfferBlockers.find(type);
    return found == _resourceOfferBlockers.end() ? 0 : found->second;
}

void OffersArea::ChangeResourceOfferBlocker(ResourceType type, std::int32_t value) {
    // The value is a change, not a new total, and a missing counter starts at 0. SafePlus replaces
    // a plain +, whose signed overflow would be undefined.
    std::int32_t& counter = _resourceOfferBlockers.try_emplace(type, 0).first->second;
    counter = Runtime::SafePlus(counter, value);
}

void OffersArea::SpecialOfferWasShown(const std::string& offerID) {
    // Only the call that really appends the id reaches the services; repeats and blank ids stop
    // here.
    if (AppendShownOnce(_specialOffersWereShown, offerID)) {
        GameSaveServices::Current().TryAddNewPacksOffer(offerID);
    }
}

void OffersArea::TimeOfferWasShown(const std::string& offerID) {
    AppendShownOnce(_timeOffersWereShown, offerID);
}

void OffersArea::MarkRemoteOfferAsShown(const std::string& offerId) {
    AppendShownOnce(_shownRemoteOffers, offerId);
}

bool OffersArea::IsIAPResourceOfferAvailable(IAPStoreBundleType type) {
    Runtime::DateTime purchased =
        _lastIAPResourceOfferTimes.try_emplace(type, kNever).first->second;
    // A bundle never bought counts from MinValue, so the elapsed time is vast and passes the
    // cooldown. The bound is inclusive: with 3600 seconds, 3599 is too early and 3600 is enough.
    double elapsed = (OffersNow() - purchased).TotalSeconds();
    return elapsed >= GameSettings::Get().GetIAPResourceOfferCooldown(type);
}

Runtime::DateTime OffersArea::GetIAPResourceOfferPurchaseTime(IAPStoreBundleType type) const {
    auto found = _lastIAPResourceOfferTimes.find(type);
    return found == _lastIAPResourceOfferTimes.end() ? kNever : found->second;
}

void OffersArea::UpdateIAPResourceOfferTime(IAPStoreBundleType type) {
    _lastIAPResourceOfferTimes.insert_or_assign(type, OffersNow());
}

std::vector<IAPStoreBundleType> OffersArea::GetLimitedOffers() const {
    std::vector<IAPStoreBundleType> types;
    types.reserve(_timeLimitedOffers.size());
    for (const auto& [type, data] : _timeLimitedOffers) {
        types.push_back(type);
    }
    return types;
}

void OffersArea::AddIAPTimeLimitedOffer(IAPStoreBundleType type) {
    auto [entry, added] = _timeLimitedOffers.try_emplace(type);
    // The null test covers both a new entry, whose pointer starts null, and one already present
    // without data.
    if (entry->second == nullptr) {
        entry->second = std::make_shared<IAPTimeLimitedBundleData>();
    }
}

OffersArea::TimeLimitedBundlePtr
OffersArea::GetIAPTimeLimitedBundleData(IAPStoreBundleType type) const {
    auto found = _timeLimitedOffers.find(type);
    return found == _timeLimitedOffers.end() ? nullptr : found->second;
}

void OffersArea::SetIapOffer(std::string offerId, std::string productId, std::string missionId,
                             Runtime::DateTime time) {
    _iapOfferType = std::move(offerId);
    _iapOfferProductId = std::move(productId);
    _iapMissionId = std::move(missionId);
    _iapOfferTime = time.ToUniversalTime();
}

void OffersArea::ResetIapOffer() {
    // The ids become empty strings, not nullopt, so a caller must test for emptiness as well as
    // for a value.
    _iapOfferType = std::string();
    _iapOfferProductId = std::string();
    _iapMissionId = std::string();
}

std::vector<ResourceOfferPurchaseTime>& OffersArea::ResourceOfferPurchaseTimes() {
    // The list may be unset; the first use creates it, so even a lookup turns an unset list into
    // an empty one.
    if (!_resourceOfferPurchaseTimes) {
        _resourceOfferPurchaseTimes.emplace();
    }
    return *_resourceOfferPurchaseTimes;
}

std::optional<Runtime::DateTime>
OffersArea::TryGetResourceOfferPurchaseTime(const std::string& offerId) {
    for (const ResourceOfferPurchaseTime& entry : ResourceOfferPurchaseTimes()) {
        if (entry.OfferName == offerId) {
            return entry.LastPurchaseTime;
        }
    }
    return std::nullopt;
}

void OffersArea::SetResourceOfferCooldown(const std::string& offerId) {
    std::optional<int> cooldown = GameSaveServices::Current().OfferResourcesCooldownSec(offerId);
    // An offer without a cooldown returns before the reset, so a purchase entry it may already
    // have stays.
    if (!cooldown || *cooldown <= 0) {
        return;
    }
    // Dropping the old entry before appending keeps one entry per offer, which lets the lookup
    // stop at its first match.
    ResetOfferPurchaseTime(offerId);
    ResourceOfferPurchaseTimes().emplace_back(offerId, OffersNow());
}

void OffersArea::ResetOfferPurchaseTime(const std::string& offerId) {
    auto& times = ResourceOfferPurchaseTimes();
    auto found = std::ranges::find_if(
        times, [&](const ResourceOfferPurchaseTime& entry) { return entry.OfferName == offerId; });
    if (found != times.end()) {
        times.erase(found);
    }
}

bool OffersArea::GetActiveNoAdsOffer(std::optional<std::string>& offerId,
                                     std::optional<Runtime::DateTime>& timeLimit) {
    // Asking may also remove an expired offer from the save.
    return _noAdsOffer.GetActiveOffer(OffersNow(), offerId, timeLimit);
}

}  // namespace Game
