#pragma once

// The chest offer: a popup that offers to multiply a money chest's content for a ticket or a
// rewarded video. It shows the chest's amount, the multiplied amount and the factor with the
// resource's icon, and answers only whether the offer was earned; the opener grants. The first
// close wins: a close from outside while an earned close runs keeps the earned answer.
//
//     ChestOfferScreen::Show(ChestOfferScreen::Parameters{chest},
//                            [](const ChestOfferScreen::Result& result) { ... });

#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/offer_settings.h"

namespace Game {

struct ChestOfferParameters {
    SettingsRecords::ChestResourceSet ChestResourceSet;
};

struct ChestOfferResult {
    bool Earned = false;
};

class ChestOfferScreen final
    : public PopupScreen<ChestOfferScreen, ChestOfferParameters, ChestOfferResult> {
public:
    using Parameters = ChestOfferParameters;
    using Result = ChestOfferResult;

    static constexpr const char* AdsPlacement = "ad_rewarded_chest_offer";
    static constexpr const char* TicketPlacement = "ChestOffer";

    // The chest's amount times its factor, saturated.
    static int FactoredValue(const SettingsRecords::ChestResourceSet& chest);

    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::UIText> valueText;
        Engine::Ref<Engine::UI::UIText> valueFactoredText;
        Engine::Ref<Engine::UI::UIText> factorText;
        Engine::Ref<Engine::UI::UIText> valueFactoredTextTicket;
        Engine::Ref<Engine::UI::UIText> factorTextTicket;
        std::vector<Engine::Ref<Engine::UI::Image>> resourceIcons;
        Engine::Ref<TicketRewardedVideoButtonModule> ticketRewardedVideoButtonModule;
        Engine::Ref<Engine::UI::Button> closeButton;
    };

    void SetViews(Views views);

    template <class Self = ChestOfferScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade),
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_valueText", &Self::_valueText),
            Field("_valueFactoredText", &Self::_valueFactoredText),
            Field("_factorText", &Self::_factorText),
            Field("_valueFactoredTextTicket", &Self::_valueFactoredTextTicket),
            Field("_factorTextTicket", &Self::_factorTextTicket),
            Field("_resourceIcons", &Self::_resourceIcons),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

    void OnClosing() override;

private:
    void OnTicketAdUseCompleted(bool usedTicket, bool success);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::UIText> _valueText;
    Engine::Ref<Engine::UI::UIText> _valueFactoredText;
    Engine::Ref<Engine::UI::UIText> _factorText;
    Engine::Ref<Engine::UI::UIText> _valueFactoredTextTicket;
    Engine::Ref<Engine::UI::UIText> _factorTextTicket;
    std::vector<Engine::Ref<Engine::UI::Image>> _resourceIcons;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Parameters _parameters;
    Runtime::ScopedSubscription _completed;
};

RUNTIME_TYPE_NAME(ChestOfferScreen, "Game.ChestOfferScreen");

// The conversions of ChestOfferScreen's fields compile once, in chest_offer_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChestOfferScreen);

}  // namespace Game
