#pragma once

// The rules of a live event's lottery over a shade: its line names the event's lottery
// resource. The panel scales in over 0.2 s and takes input only once it stands; back is
// swallowed until then. The close button, the shade's tap and back call the opener's `onClose`
// (when given), then the panel fades, the shade goes and the panel shrinks: closed in 0.4 s.
//
//     GameEventLotteryInfoScreen::Show({.onClose = [] { goOn(); }});

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

struct GameEventLotteryInfoScreenParameters {
    std::function<void()> onClose;
};

class GameEventLotteryInfoScreen final
    : public Loomwork::UI::UIScreen<GameEventLotteryInfoScreen,
                                    GameEventLotteryInfoScreenParameters> {
public:
    using Parameters = GameEventLotteryInfoScreenParameters;

    static constexpr float kShadeAlpha = 0.8f;
    static constexpr float kStepSeconds = 0.2f;

    [[nodiscard]] bool IsInteractable() const;

    // The spend line as shown.
    [[nodiscard]] std::string SpendLine() const;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    template <class Self = GameEventLotteryInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_spendResourceLine", &Self::_spendResourceLine),
                          Field("_spendResourceKey", &Self::_spendResourceKey)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void CloseByButton();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::UIText> _spendResourceLine;
    std::string _spendResourceKey;

    std::function<void()> _onClose;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(GameEventLotteryInfoScreen, "Game.GameEventLotteryInfoScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLotteryInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventLotteryInfoScreen);

}  // namespace Game
