/*
 * Looks up race pictures in the pack's authored lists, leagues by index and chest icons by a scan
 * in list order. The pointers returned lead into the pack's own vectors, so they must not outlive
 * it.
 */
#include "regatta/regatta_visuals_pack.h"

#include <algorithm>
#include <cstddef>

#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game::Regatta {

std::string RegattaLeagueData::LocalizedName() const {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(NameKey);
}

const RegattaLeagueData* RegattaVisualsPack::GetLeagueData(int league) const {
    if (league < 0 || static_cast<std::size_t>(league) >= _leaguesData.size()) {
        return nullptr;
    }
    return &_leaguesData[static_cast<std::size_t>(league)];
}

const SpriteReference* RegattaVisualsPack::GetChestIcon(int place) const {
    // The first match wins, so the entries must stand in ascending order of place.
    const auto found = std::ranges::find_if(
        _chestIcons, [place](const ChestIcon& entry) { return entry.Place >= place; });
    return found == _chestIcons.end() ? nullptr : &found->Icon;
}

RUNTIME_RECORD_CONVERSIONS(RegattaVisualsPack)

}  // namespace Game::Regatta
