#pragma once

// The offer wall's button: on the HUD (the main one) or in the store. It stands only while the
// offer-wall service is switched on in the settings; a click asks the offer-wall manager for the
// wall of its placement. Whether the HUD's button shows is the island session's call.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class LoomButton;
}  // namespace Loomwork::UI

namespace Game {

class OfferWallsButton final : public Engine::Behaviour {
public:
    // The placement its click asks for.
    [[nodiscard]] const char* Placement() const;

    template <class Self = OfferWallsButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isMainOfferWall", &Self::_isMainOfferWall),
                          Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;

private:
    void OnClick();

    bool _isMainOfferWall = false;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(OfferWallsButton, "Game.OfferWallsButton");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OfferWallsButton);

}  // namespace Game
