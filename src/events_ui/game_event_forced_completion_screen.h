#pragma once

// The forced-completion screen: hosts the forced-completion popup over a shade, for an event
// ended early or, used as end screen, for an event that left nothing to convert; as end screen
// its close finishes the event's activity a second later on the controller's host. It takes
// input only between the end of the popup's show and the start of its close; without a popup it
// closes at once, still finishing as end screen.
//
//     GameEventForcedCompletionScreen::Show({.UseAsEndScreen = true}, closed);

#include <tuple>
#include <vector>

#include "events_ui/game_event_popup.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Game {

struct GameEventForcedCompletionScreenParameters {
    bool UseAsEndScreen = false;
};

class GameEventForcedCompletionScreen final
    : public Loomwork::UI::UIScreen<GameEventForcedCompletionScreen,
                                    GameEventForcedCompletionScreenParameters> {
public:
    using Parameters = GameEventForcedCompletionScreenParameters;

    static constexpr float kShadeAlpha = 0.8f;
    static constexpr float kFinishDelaySeconds = 1.0f;

    const Engine::Ref<ForcedCompletionPopup>& Popup() const { return _popup; }

    bool UseAsEndScreen() const { return _useAsEndScreen; }

    [[nodiscard]] bool IsInteractable() const { return _host.IsInteractable(); }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventForcedCompletionScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_popupRoot", &Self::_popupRoot), Field("_popup", &Self::_popup)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void UseEventPopup();
    void OnPopupCloseStarted();
    void OnPopupClosed();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _popupRoot;
    Engine::Ref<ForcedCompletionPopup> _popup;

    GameEventPopupHost _host;
    bool _useAsEndScreen = false;
    bool _closed = false;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(GameEventForcedCompletionScreen, "Game.GameEventForcedCompletionScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventForcedCompletionScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventForcedCompletionScreen);

}  // namespace Game
