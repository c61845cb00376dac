#pragma once

// The island HUD's season pass button: its badge, and an icon that shows the pass tier the
// player owns in the running season (free, premium or super premium).

#include <tuple>
#include <utility>

#include "hud/button_with_badge.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "save/pass_seasons.h"

namespace Game {

class SeasonPassButton : public ButtonWithBadge {
public:
    // Nothing without a season.
    void UpdateView(const BattlePassSeason* season);

    // Scene configuration: the icon and the sprite of each tier.
    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::Sprite> freePass,
                  Engine::Ref<Engine::Sprite> premiumPass,
                  Engine::Ref<Engine::Sprite> superPremiumPass) {
        _icon = std::move(icon);
        _spriteFreePass = std::move(freePass);
        _spritePremiumPass = std::move(premiumPass);
        _spriteSuperPremiumPass = std::move(superPremiumPass);
    }

    template <class T = SeasonPassButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ButtonWithBadge, T>(),
            std::tuple{Field("_icon", &T::_icon), Field("_spriteFreePass", &T::_spriteFreePass),
                       Field("_spritePremiumPass", &T::_spritePremiumPass),
                       Field("_spriteSuperPremiumPass", &T::_spriteSuperPremiumPass)});
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::Sprite> _spriteFreePass;
    Engine::Ref<Engine::Sprite> _spritePremiumPass;
    Engine::Ref<Engine::Sprite> _spriteSuperPremiumPass;
};

RUNTIME_TYPE_NAME(SeasonPassButton, "SeasonPassButton")

// The conversions of SeasonPassButton's fields compile once, in season_pass_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SeasonPassButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SeasonPassButton);

}  // namespace Game
