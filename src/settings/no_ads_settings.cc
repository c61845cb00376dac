#include "settings/no_ads_settings.h"

#include <algorithm>

#include "platform/runtime/string_utils.h"

namespace Sunmeadow {

std::string NoAdsSettings::GetNoAdsBundleByMissionID(std::string_view missionID) const {
    if (!_isNoAdsSaleMissionByLevelEnabled) {
        return {};
    }
    const auto item = std::ranges::find_if(
        _noAdsSaleLevels, [&](const NoAdsSaleChainItem& i) { return i.MissionID() == missionID; });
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
    for (const auto& item : settings.IdPairItems()) {
        sales += item.ShowTimes();
        if (salesByImpressions < sales) {
            return item.NoAdsID();
        }
    }
    return {};
}

}  // namespace Sunmeadow
