#pragma once

// The race's information popup, which the race screen queues on the island's actions for a
// player who has not seen it yet, and which the footer's info button opens. Each opening is
// counted in the player's race record and reported; once it is gone the race screen no longer
// brings it by itself. It fades and grows in, then its parts one after another; the shade, the
// close button and back play the way out, then it closes, once. The race's end closes it at once.

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_force_exit_handler.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Regatta {

class RegattaInfoScreen final : public Loomwork::UI::UIScreen<RegattaInfoScreen>,
                                public IRegattaForceExitHandler {
public:
    static constexpr const char* SceneName = "RegattaInfoScreen";
    static constexpr float InOutSeconds = 0.3f;

    // Once the entrance, parts included, has ended and until the way out.
    [[nodiscard]] bool IsInteractable() const { return _interactable && !IsClosing(); }

    // The shade and close buttons: the way out, then the close.
    void Leave();

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;
    void OnForceExit() override;

    template <class Self = RegattaInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_btnShade", &Self::_btnShade),
                          Field("_btnClose", &Self::_btnClose),
                          Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_animateElementsInterval", &Self::_animateElementsInterval),
                          Field("_animateElementDuration", &Self::_animateElementDuration),
                          Field("_animatedElements", &Self::_animatedElements)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void AnimateIn();
    void AnimateOut(std::function<void()> then);

    Engine::Ref<Loomwork::UI::LoomButton> _btnShade;
    Engine::Ref<Loomwork::UI::LoomButton> _btnClose;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    float _animateElementsInterval = 0.07f;
    float _animateElementDuration = 0.2f;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> _animatedElements;
    bool _interactable = false;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(RegattaInfoScreen, "Game.Regatta.RegattaInfoScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaInfoScreen);

}  // namespace Game::Regatta
