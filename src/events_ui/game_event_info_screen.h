#pragma once

// The event's info screen: hosts the info popup over a shade, the running event's own card
// (its looks' `infoPopup`) when it has one, else the scene's. It takes input only between the
// end of the popup's show and the start of its close; its result tells whether the popup closed
// through a section focus button.
//
//     GameEventInfoScreen::Show([](const GameEventInfoScreen::Result& result) { ... });

#include <tuple>
#include <vector>

#include "events_ui/game_event_popup.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Game {

struct GameEventInfoScreenResult {
    bool FocusPressed = false;
};

class GameEventInfoScreen final
    : public Loomwork::UI::UIScreen<GameEventInfoScreen, Loomwork::UI::UntypedScreenValue,
                                    GameEventInfoScreenResult> {
public:
    using Result = GameEventInfoScreenResult;

    static constexpr float kShadeAlpha = 0.5f;

    const Engine::Ref<GameEventInfoPopup>& Popup() const { return _popup; }

    [[nodiscard]] bool IsInteractable() const { return _host.IsInteractable(); }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_popupRoot", &Self::_popupRoot), Field("_popup", &Self::_popup)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    // Puts the running event's own card in place of the scene's.
    void UseEventPopup();
    void OnPopupCloseStarted();
    void OnPopupClosed(bool focusPressed);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _popupRoot;
    Engine::Ref<GameEventInfoPopup> _popup;

    GameEventPopupHost _host;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(GameEventInfoScreen, "Game.GameEventInfoScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventInfoScreen);

}  // namespace Game
