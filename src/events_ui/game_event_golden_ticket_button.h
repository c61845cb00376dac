#pragma once

// The golden-ticket button of a challenge event: it shows the premium state once the event's
// premium pass is owned, the normal one before, and opens the golden-ticket screen until the
// pass is bought while it stands; the animator, when there is one, follows the press.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventGoldenTicketButton final : public Engine::Behaviour {
public:
    static constexpr const char* kIsPressedParameter = "IsPressed";

    // Shows the states, takes the taps and listens for the premium pass.
    void Start() override;

    // The tap: the golden-ticket screen unless it is open already.
    static void OpenPremiumScreen();

    // For buttons built in code.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                  Engine::Ref<Engine::Animator> animator,
                  Engine::Ref<Engine::SceneObject> normalState,
                  Engine::Ref<Engine::SceneObject> premiumState);

    template <class Self = GameEventGoldenTicketButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button), Field("_animator", &Self::_animator),
                          Field("_normalState", &Self::_normalState),
                          Field("_premiumState", &Self::_premiumState)};
    }

protected:
    void OnDestroy() override;

private:
    void ShowStates();
    void OnPremiumPurchased();

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _normalState;
    Engine::Ref<Engine::SceneObject> _premiumState;
    Runtime::ScopedSubscription _clicked;
    Runtime::ScopedSubscription _pressedDown;
    Runtime::ScopedSubscription _goesUp;
    Runtime::ScopedSubscription _premiumPurchased;
};

RUNTIME_TYPE_NAME(GameEventGoldenTicketButton, "Game.GameEventGoldenTicketButton");

// The conversions of GameEventGoldenTicketButton's fields compile once, in
// game_event_golden_ticket_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventGoldenTicketButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventGoldenTicketButton);

}  // namespace Game
