#include "hud/season_pass_button.h"

namespace Game {

void SeasonPassButton::UpdateView(const BattlePassSeason* season) {
    if (season == nullptr || !_icon) {
        return;
    }
    _icon->SetSprite(season->IsSuperPremiumPurchased() ? _spriteSuperPremiumPass
                     : season->IsPremiumPurchased()    ? _spritePremiumPass
                                                       : _spriteFreePass);
}

}  // namespace Game
