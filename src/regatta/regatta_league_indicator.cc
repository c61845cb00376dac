/*
 * Puts a league's icon and name on two optional widgets, and keeps the icon reference so that
 * IconName can answer without asking the image.
 */
#include "regatta/regatta_league_indicator.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_visuals_pack.h"

namespace Game::Regatta {

void LeagueIndicator::SetLeague(const RegattaLeagueData& league) {
    // Stored before the image check, so IconName reports the league's icon even when no image is
    // set.
    _shownIcon = league.Icon;
    if (_icon) {
        _icon->SetSprite(Engine::Ref<Engine::Sprite>(league.Icon.Asset()));
    }
    if (_leagueName) {
        _leagueName->SetText(league.LocalizedName());
    }
}

std::string LeagueIndicator::LeagueName() const {
    return _leagueName ? _leagueName->Text() : std::string();
}

std::string LeagueIndicator::IconName() const {
    return _shownIcon.Name();
}

RUNTIME_RECORD_CONVERSIONS(LeagueIndicator)
ENGINE_COMPONENT_TYPE(LeagueIndicator)

}  // namespace Game::Regatta
