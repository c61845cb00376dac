#pragma once

// The main event screen's premium state button: while the event's premium tier it stands for is
// not owned it shows its offer state and a tap opens that tier's super-premium popup; once the
// tier is owned it shows the owned state and a tap does nothing.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Engine {
class SceneObject;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventScreenIAPPremiumStateButton final : public Engine::Behaviour {
public:
    void Start() override;

    // Opens the super-premium popup of the button's tier with that tier's product; false
    // without a running event with premium settings or with the tier owned already.
    bool ShowSuperPremiumPopup();

    bool IsTierOwned() const;

    // The running event's super-premium popup of `type` with that tier's product; false
    // without a running event, with no product for the tier or with the tier owned already.
    static bool OfferTier(IAPPremiumPassType type);
    [[nodiscard]] static bool IsTierOwned(IAPPremiumPassType type);

    IAPPremiumPassType PremiumType() const { return _premiumType; }

    // For buttons built in code.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                  Engine::Ref<Engine::SceneObject> offerState,
                  Engine::Ref<Engine::SceneObject> ownedState, IAPPremiumPassType premiumType);

    template <class Self = GameEventScreenIAPPremiumStateButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_button", &Self::_button), Field("_offerState", &Self::_offerState),
            Field("_ownedState", &Self::_ownedState), Field("_premiumType", &Self::_premiumType)};
    }

protected:
    void OnDestroy() override;

private:
    void ShowStates();

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::SceneObject> _offerState;
    Engine::Ref<Engine::SceneObject> _ownedState;
    IAPPremiumPassType _premiumType = IAPPremiumPassType::SinglePass;
    Runtime::ScopedSubscription _clicked;
    Runtime::ScopedSubscription _premiumPurchased;
    Runtime::ScopedSubscription _megaPremiumPurchased;
    Runtime::ScopedSubscription _superPremiumPurchased;
};

RUNTIME_TYPE_NAME(GameEventScreenIAPPremiumStateButton,
                  "Game.GameEventScreenIAPPremiumStateButton");

// The conversions of the button's fields compile once, in
// game_event_screen_iap_premium_state_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenIAPPremiumStateButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenIAPPremiumStateButton);

}  // namespace Game
