/*
 * Answers which no-ads bundle or offer applies, by offer, product, player level or story mission.
 * Bundle lookups return pointers into the settings' own lists, or null, while mission lookups
 * return an offer id, blank when no sale applies. A caller passes that id to the offer lookup to
 * get the bundle.
 */
#include "settings/no_ads_settings.h"

#include <algorithm>

#include "platform/runtime/string_utils.h"

namespace Sunmeadow {

const std::vector<Game::RewardSettings>* IAPNoAdsBundle::GetRewards(int level) const {
    // Scanning from the back finds the highest fitting record first: with records at 1, 5 and 10,
    // level 7 takes 5, and level 0 gets null.
    for (auto record = _rewards.rbegin(); record != _rewards.rend(); ++record) {
        if (record->Level() <= level) {
            return &record->Reward();
        }
    }
    return nullptr;
}

const std::string& NoAdsSettings::GetDefaultNoAdsProductID() const {
    // Static, so the returned reference stays valid when there is no bundle.
    static const std::string none;
    const IAPNoAdsBundle* bundle = GetDefaultNoAdsBundle();
    return bundle == nullptr ? none : bundle->ProductID();
}

const IAPNoAdsBundle* NoAdsSettings::GetDefaultNoAdsBundle() const {
    return GetNoAdsBundleByOfferID(_defaultNoAdsOfferId);
}

const IAPNoAdsBundle* NoAdsSettings::GetNoAdsBundleByOfferID(std::string_view offerId) const {
    if (Runtime::IsNullOrWhiteSpace(offerId)) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(_noAdsBundles, [&](const IAPNoAdsBundle& bundle) {
        return !bundle.OfferID().empty() && bundle.OfferID() == offerId;
    });
    // Points into the vector, so it holds only while `_noAdsBundles` is unchanged.
    return found == _noAdsBundles.end() ? nullptr : &*found;
}

const IAPNoAdsBundle*
NoAdsSettings::GetAnyNoAdsBundleByProductId(std::string_view productId) const {
    if (productId.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find(_noAdsBundles, productId, &IAPNoAdsBundle::ProductID);
    return found == _noAdsBundles.end() ? nullptr : &*found;
}

void NoAdsSettings::SetDefaultNoAdsOfferId(std::string value) {
    if (!Runtime::IsNullOrWhiteSpace(value)) {
        _defaultNoAdsOfferId = std::move(value);
    }
}

std::string NoAdsSettings::GetNoAdsBundleByMissionID(std::string_view missionID) const {
    if (!_isNoAdsSaleMissionByLevelEnabled) {
        return {};
    }
    const auto item = std::ranges::find_if(
        _noAdsSaleLevels, [&](const NoAdsSaleChainItem& i) { return i.MissionID() == missionID; });
    // Only the first item of the mission counts: if its id is blank, a later item of the same
    // mission isn't tried.
    if (item == _noAdsSaleLevels.end() || Runtime::IsNullOrWhiteSpace(item->NoAdsID())) {
        return {};
    }
    return item->NoAdsID();
}

std::string NoAdsSettings::GetNoAdsBundleByMissionIDAndShowTime(std::string_view missionID,
                                                                int salesByImpressions) const {
    if (!_isNoAdsSaleMissionByImpressionsEnabled || !_noAdsSaleMissionByImpressionsSettings
        || Runtime::IsNullOrWhiteSpace(missionID)) {
        return {};
    }
    const auto& settings = *_noAdsSaleMissionByImpressionsSettings;
    if (std::ranges::find(settings.MissionIDs(), missionID) == settings.MissionIDs().end()) {
        return {};
    }
    // A 64-bit sum: authored show times cannot overflow it.
    long long sales = 0;
    // `sales` is the running end of each item's share. With show times 2 and 3, earlier counts 0
    // and 1 get the first offer, 2 to 4 the second, and 5 none. An item with 0 show times adds
    // nothing and is passed over.
    for (const auto& item : settings.IdPairItems()) {
        sales += item.ShowTimes();
        if (salesByImpressions < sales) {
            return item.NoAdsID();
        }
    }
    return {};
}

}  // namespace Sunmeadow
