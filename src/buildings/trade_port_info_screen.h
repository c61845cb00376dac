#pragma once

// The trade port's one-page information screen, without request or result: the port shows it
// once, after the first ship it gets, and the port's upgrade screen on demand. Its next button
// closes it. It opens with the shade fading in and the panel fading and growing (ease-out-back)
// in 0.2 s, and closes with the panel fading out while the shade fades and then the panel
// shrinks, 0.2 s each; all on unscaled time with the screen as the tween id.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class TradePortInfoScreen final : public Loomwork::UI::UIScreen<TradePortInfoScreen> {
public:
    static constexpr float ShadeAlpha = 0.5f;

    void SetViews(Engine::Ref<Engine::UI::Image> shade,
                  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                  Engine::Ref<Engine::UI::Button> nextButton) {
        _shade = std::move(shade);
        _canvasGroup = std::move(canvasGroup);
        _nextButton = std::move(nextButton);
    }

    const Engine::Ref<Engine::UI::Button>& NextButton() const { return _nextButton; }

    void Close() { Close(nullptr); }

    // Once: the closing animation, then the screen closes.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // Closes while the screen takes input; otherwise the press ends here.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = TradePortInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade), Field("_nextButton", &Self::_nextButton)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _nextButton;
    Runtime::ScopedSubscription _nextClicked;
};

RUNTIME_TYPE_NAME(TradePortInfoScreen, "Game.TradePortInfoScreen");

// The conversions of TradePortInfoScreen's fields compile once, in trade_port_info_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradePortInfoScreen);

}  // namespace Game
