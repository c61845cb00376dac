/*
 * Picks the button's icon from the purchase flags of the given season. Super premium is tested
 * first, so it wins when both flags are set; without a season or an icon nothing changes.
 */
#include "hud/season_pass_button.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void SeasonPassButton::UpdateView(const BattlePassSeason* season) {
    if (season == nullptr || !_icon) {
        return;
    }
    _icon->SetSprite(season->IsSuperPremiumPurchased() ? _spriteSuperPremiumPass
                     : season->IsPremiumPurchased()    ? _spritePremiumPass
                                                       : _spriteFreePass);
}

RUNTIME_RECORD_CONVERSIONS(SeasonPassButton)
ENGINE_COMPONENT_TYPE(SeasonPassButton)

}  // namespace Game
