#pragma once

// The yes-or-no question before an exchange (the market's sell-all): confirm answers true, the
// close button and the touch blocker false. Its toggle switches further questions off for the
// rest of the run, at once and even when the player then cancels: while it is off, an opening
// closes at once with true. The switch is never saved.
//
//     ConfirmExchangeScreen::Show({.Type = ConfirmExchangeScreen::ConfirmType::MarketSell},
//                                 [](const ConfirmExchangeScreen::Result& result) { ... });

#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/toggle.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

struct ConfirmExchangeInput {
    enum class ConfirmType {
        MarketSell = 0
    };

    ConfirmType Type = ConfirmType::MarketSell;
};

struct ConfirmExchangeResult {
    bool Confirm = false;
};

class ConfirmExchangeScreen final
    : public Loomwork::UI::UIScreen<ConfirmExchangeScreen, ConfirmExchangeInput,
                                    ConfirmExchangeResult> {
public:
    using Input = ConfirmExchangeInput;
    using Result = ConfirmExchangeResult;
    using ConfirmType = ConfirmExchangeInput::ConfirmType;

    static constexpr float ShadeAlpha = 0.5f;
    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.2f;
    // The question's localization key of the market's sell-all.
    static constexpr const char* MarketSellMessageKey = "confirm_exchange_market_sell_key";

    // Further questions are off for the rest of the run.
    static bool DontShowConfirmPopup();
    static void SetDontShowConfirmPopup(bool value);

    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> confirmButton;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Toggle> dontShowConfirmPopupToggle;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> message;
    };

    void SetViews(Views views);

    const Input& GetInput() const { return _input; }

    // The animated close with the answer; the first answer wins.
    void Close(const Result& result) override;

    template <class Self = ConfirmExchangeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_confirmButton", &Self::_confirmButton),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_dontShowConfirmPopupToggle", &Self::_dontShowConfirmPopupToggle),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_message", &Self::_message)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _confirmButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Toggle> _dontShowConfirmPopupToggle;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    // The question, keyed by the kind of exchange.
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _message;
    Input _input;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ConfirmExchangeScreen, "Game.ConfirmExchangeScreen");

// The conversions of ConfirmExchangeScreen's fields compile once, in confirm_exchange_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConfirmExchangeScreen);

}  // namespace Game
