#pragma once

// The event message screen: a message in a live event's own style, the event's message card over
// a darkening shade. It takes input only between the end of the card's show and the start of its
// close; a tap beside the card or the back button closes the card, and the screen closes, with no
// result, once the card has gone. Looks without a message card leave nothing to show: the screen
// closes at once.
//
//     GameEventMessageScreen::Show({.HeaderKey = "…", .DescriptionKey = "…",
//                                   .ViewContent = content});

#include <string>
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

class GameEventViewContent;

struct GameEventMessageScreenParameters {
    std::string HeaderKey;
    std::string DescriptionKey;
    Engine::Ref<GameEventViewContent> ViewContent;
};

class GameEventMessageScreen final
    : public Loomwork::UI::UIScreen<GameEventMessageScreen, GameEventMessageScreenParameters> {
public:
    using Parameters = GameEventMessageScreenParameters;

    static constexpr float kShadeAlpha = 0.8f;

    const Engine::Ref<GameEventMessagePopup>& Popup() const { return _popup; }

    [[nodiscard]] bool IsInteractable() const { return _host.IsInteractable(); }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventMessageScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_popupRoot", &Self::_popupRoot)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void OnPopupCloseStarted();
    void OnPopupClosed();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _popupRoot;
    Engine::Ref<GameEventMessagePopup> _popup;

    GameEventPopupHost _host;
    bool _closed = false;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(GameEventMessageScreen, "Game.GameEventMessageScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventMessageScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventMessageScreen);

}  // namespace Game
