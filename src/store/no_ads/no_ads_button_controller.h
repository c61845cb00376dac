#pragma once

// The HUD's no-ads button, from beside it (the button's column), so that a hidden button is
// still looked after. It shows while the no-ads offer is on sale to the player: the settings
// sell it at all, the ads are still on, an active VIP status does not take it off sale, and the
// store sells the product of the offer the player is shown. A press opens the no-ads pack of the
// active sale, else of the default offer, reported as opened from its action source (the HUD's,
// or the store's own). The island session asks it to look again as a mission starts; a no-ads
// purchase does the same.

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class NoAdsButtonController final : public Engine::Behaviour {
public:
    static constexpr const char* ActionSource = "hud_button";

    // Whether the no-ads offer is on sale to the player now.
    [[nodiscard]] static bool IsOnSale();

    // Shows or hides the button by `IsOnSale`; the HUD's column lays itself out again.
    void UpdateView();

    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button) { _button = std::move(button); }

    template <class Self = NoAdsButtonController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_actionSource", &Self::_actionSource)};
    }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    std::string _actionSource = ActionSource;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(NoAdsButtonController, "Game.NoAdsButtonController");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(NoAdsButtonController);

}  // namespace Game
