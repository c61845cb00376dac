#pragma once

// A race league shown small: its icon and its name in the player's language (the race screen's
// footer shows the clan's league with it).

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/sprite_reference.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Game::Regatta {

struct RegattaLeagueData;

class LeagueIndicator final : public Engine::Behaviour {
public:
    void SetLeague(const RegattaLeagueData& league);

    // The shown name and the name of the shown icon; empty before a league is set.
    [[nodiscard]] std::string LeagueName() const;
    [[nodiscard]] std::string IconName() const;

    template <class Self = LeagueIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_leagueName", &Self::_leagueName)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _leagueName;
    // The icon as the league names it: the image's sprite only once the front end loaded it.
    SpriteReference _shownIcon;
};

RUNTIME_TYPE_NAME(LeagueIndicator, "Game.Regatta.LeagueIndicator");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LeagueIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LeagueIndicator);

}  // namespace Game::Regatta
