#pragma once

// The golden-ticket screen of a challenge event: the offer of the event's single premium tier
// over a shade. Its panel scales in and takes input only then; the tier's purchase records the
// tier and closes it, as its close button, the shade and the back button do. Opening it holds
// back the challenge's own premium popup for a day.
//
//     ChallengeEventGoldenTicketScreen::Show({.onClose = [] { ... }});

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventPremiumUnlockControl;

struct ChallengeEventGoldenTicketScreenParameters {
    std::function<void()> onClose;
};

class ChallengeEventGoldenTicketScreen final
    : public Loomwork::UI::UIScreen<ChallengeEventGoldenTicketScreen,
                                    ChallengeEventGoldenTicketScreenParameters> {
public:
    using Parameters = ChallengeEventGoldenTicketScreenParameters;

    static constexpr IAPPremiumPassType PremiumType = IAPPremiumPassType::SinglePass;
    static constexpr float kShadeAlpha = 0.5f;
    static constexpr float kSeconds = 0.2f;

    // Once the panel has scaled in, until the close.
    [[nodiscard]] bool IsInteractable() const;

    const Engine::Ref<GameEventPremiumUnlockControl>& UnlockControl() const {
        return _unlockControl;
    }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ChallengeEventGoldenTicketScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_unlockControl", &Self::_unlockControl)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void InternalClose();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<GameEventPremiumUnlockControl> _unlockControl;

    Parameters _parameters;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(ChallengeEventGoldenTicketScreen, "Game.ChallengeEventGoldenTicketScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChallengeEventGoldenTicketScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ChallengeEventGoldenTicketScreen);

}  // namespace Game
