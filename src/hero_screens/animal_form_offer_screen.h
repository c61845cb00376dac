#pragma once

// The animal-form offer: a popup whose turning preview shows the hero changing into the offered
// animal, with the form's name and its minutes, and either a take button (a free offer) or the
// ticket-or-ad button. It answers only whether the offer was taken; the opener starts the form.
//
//     AnimalFormOfferScreen::Show({.Type = PlayerAnimalFormType::Bear, .Time = 2, .Free = true},
//                                 [](const AnimalFormOfferScreen::Result& result) { ... });

#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/healing_and_animal_settings.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

// One form's preview: shown only for its type; the hero and the animal in it each have an
// animator that hears "Transform".
class AnimalFormView final : public Engine::Behaviour {
public:
    PlayerAnimalFormType Type() const { return _type; }

    // The preview's 3D scene; its gift view's holder is the part that turns.
    const Engine::Ref<Engine::SceneObject>& Scene() const { return _sceneObject; }

    const Engine::Ref<Engine::Animator>& Player() const { return _player; }

    const Engine::Ref<Engine::Animator>& Animal() const { return _animal; }

    template <class Self = AnimalFormView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_sceneObject", &Self::_sceneObject),
                          Field("_player", &Self::_player), Field("_animal", &Self::_animal)};
    }

private:
    PlayerAnimalFormType _type = PlayerAnimalFormType::Bear;
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::Animator> _player;
    Engine::Ref<Engine::Animator> _animal;
};

struct AnimalFormOfferScreenParameters {
    PlayerAnimalFormType Type = PlayerAnimalFormType::NotSpecified;
    // Whole minutes.
    int Time = 0;
    bool Free = false;
};

struct AnimalFormOfferScreenResult {
    bool OfferTaken = false;
};

class AnimalFormOfferScreen final
    : public PopupScreen<AnimalFormOfferScreen, AnimalFormOfferScreenParameters,
                         AnimalFormOfferScreenResult> {
public:
    using Parameters = AnimalFormOfferScreenParameters;
    using Result = AnimalFormOfferScreenResult;

    static constexpr const char* AdsPlacement = "ad_rewarded_get_offer";
    static constexpr const char* TicketPlacement = "GetGoldOffer";
    static constexpr const char* TransformTrigger = "Transform";
    // The preview's hero changes this long after the opening, on real time.
    static constexpr float TransformDelaySeconds = 0.8f;

    // The bear's name, or the placeholder key for any other type.
    static const char* TitleKey(PlayerAnimalFormType type);

    const Parameters& Offered() const { return _parameters; }

    // The preview of the offered type, or none.
    const Engine::Ref<AnimalFormView>& View() const { return _view; }

    // The part of the preview that turns, or none.
    const Engine::Ref<Engine::SceneObject>& SpinTarget() const { return _spinTarget; }

    const Engine::Ref<Engine::UI::Button>& GetButton() const { return _getButton; }

    const Engine::Ref<TicketRewardedVideoButtonModule>& PayButton() const {
        return _ticketRewardedVideoButtonModule;
    }

    template <class Self = AnimalFormOfferScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade),
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_title", &Self::_title),
            Field("_timeText", &Self::_timeText),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_getButton", &Self::_getButton),
            Field("_closeButton", &Self::_closeButton),
            Field("_closeButton2", &Self::_closeButton2),
            Field("_rotationAxis", &Self::_rotationAxis),
            Field("_rotationAngularSpeed", &Self::_rotationAngularSpeed),
            Field("_offerViews", &Self::_offerViews)};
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
    Engine::Routine TransformLater();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _timeText;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Engine::UI::Button> _getButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _closeButton2;
    Engine::Vector3 _rotationAxis{0, 1, 0};
    float _rotationAngularSpeed = 45;
    std::vector<Engine::Ref<AnimalFormView>> _offerViews;
    Parameters _parameters;
    Engine::Ref<AnimalFormView> _view;
    Engine::Ref<Engine::SceneObject> _spinTarget;
    Engine::RoutineHandle _spinning;
    Engine::RoutineHandle _transforming;
    Runtime::ScopedSubscription _completed;
    Runtime::ScopedSubscription _taken;
};

RUNTIME_TYPE_NAME(AnimalFormView, "Game.AnimalFormView");
RUNTIME_TYPE_NAME(AnimalFormOfferScreen, "Game.AnimalFormOfferScreen");

// The conversions of these components' fields compile once, in animal_form_offer_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalFormView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalFormOfferScreen);

}  // namespace Game
