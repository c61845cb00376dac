#pragma once

// The golden tool offer: a popup that offers a golden pickaxe or axe for a limited time for one
// rewarded video or one ticket. It shows the tool's name, the boost's minutes and the container
// of the offered tool, whose model turns on real time (so also while the game is paused); it
// answers only whether the offer was taken, and the opener applies the boost.
//
//     OfferScreen::Show(OfferScreen::Parameters{.Type = UpgradeType::Pickaxe, .Time = 5},
//                       [](const OfferScreen::Result& result) { ... });

#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/upgrade_type.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

// One tool's part of the offer: shown only for its upgrade type; its model turns.
class OfferScreenContainer final : public Engine::Behaviour {
public:
    UpgradeType Type() const { return _upgradeType; }

    const Engine::Ref<Engine::SceneObject>& Model() const { return _model; }

    void SetParts(UpgradeType type, Engine::Ref<Engine::SceneObject> model) {
        _upgradeType = type;
        _model = std::move(model);
    }

    template <class Self = OfferScreenContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgradeType", &Self::_upgradeType),
                          Field("_model", &Self::_model)};
    }

private:
    UpgradeType _upgradeType = UpgradeType::None;
    Engine::Ref<Engine::SceneObject> _model;
};

struct OfferScreenParameters {
    UpgradeType Type = UpgradeType::None;
    int Time = 0;
};

struct OfferScreenResult {
    bool OfferTaken = false;
};

class OfferScreen final
    : public PopupScreen<OfferScreen, OfferScreenParameters, OfferScreenResult> {
public:
    using Parameters = OfferScreenParameters;
    using Result = OfferScreenResult;

    static constexpr const char* AdsPlacement = "ad_rewarded_get_offer";
    static constexpr const char* TicketPlacement = "GetGoldOffer";
    static constexpr const char* PickaxeNameKey = "golden_pickaxe_name_key";
    static constexpr const char* AxeNameKey = "golden_axe_name_key";

    // The pickaxe's name for the three pickaxes, the axe's for any other type.
    static const char* TitleKey(UpgradeType type);

    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> title;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> timeText;
        Engine::Ref<TicketRewardedVideoButtonModule> ticketRewardedVideoButtonModule;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::SceneObject> rotator;
    };

    void SetViews(Views views);

    // The model that turns, or none.
    const Engine::Ref<Engine::SceneObject>& SpinTarget() const { return _spinTarget; }

    template <class Self = OfferScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade),
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_title", &Self::_title),
            Field("_timeText", &Self::_timeText),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_closeButton", &Self::_closeButton),
            Field("_rotator", &Self::_rotator),
            Field("_rotationAxis", &Self::_rotationAxis),
            Field("_rotationAngularSpeed", &Self::_rotationAngularSpeed)};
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
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _timeText;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::SceneObject> _rotator;
    Engine::Vector3 _rotationAxis{0, 1, 0};
    float _rotationAngularSpeed = 45;
    std::vector<Engine::Ref<OfferScreenContainer>> _offerViews;
    Engine::Ref<Engine::SceneObject> _spinTarget;
    Parameters _parameters;
    Engine::RoutineHandle _spinning;
    Runtime::ScopedSubscription _completed;
};

RUNTIME_TYPE_NAME(OfferScreenContainer, "Game.OfferScreenContainer");
RUNTIME_TYPE_NAME(OfferScreen, "Game.OfferScreen");

// The conversions of these components' fields compile once, in offer_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OfferScreenContainer);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OfferScreen);

}  // namespace Game
