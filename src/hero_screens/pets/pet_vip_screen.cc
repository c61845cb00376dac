/*
 * Runs the screen that offers one pet: Awake wires the buttons, then OnLoaded seats the hero on
 * the pet, fills the texts and shows either the free button or the ad and ticket module. Both ways
 * end in Take, which closes the screen with a Get result, while the take-off button closes it with
 * TakeOff. The closing state guards Take, so a pet is handed over once at most.
 */
#include "hero_screens/pets/pet_vip_screen.h"

#include <string>
#include <utility>

#include "buildings/buildings_services.h"
#include "hero_screens/localized_format.h"
#include "hero_screens/pets/pet_screen_model.h"
#include "hero_screens/pets/pet_screens_component_types.h"
#include "level/pets/character_pet_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// Accepts any reference to a component; a part the scene leaves out is skipped.
void SetVipPartActive(const auto& component, bool active) {
    if (component) {
        component->SceneObject()->SetActive(active);
    }
}

// Looks at the whole hierarchy, so a part that is active itself but sits under a hidden parent
// counts as not shown.
bool IsVipPartShown(const auto& component) {
    return component && component->SceneObject()->ActiveInHierarchy();
}

}  // namespace

void PetVipScreen::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _titleText = std::move(views.titleText);
    _skillText = std::move(views.skillText);
    _getButton = std::move(views.getButton);
    _takeoffButton = std::move(views.takeoffButton);
    _closeButton = std::move(views.closeButton);
    _ticketRewardedVideoButtonModule = std::move(views.ticketRewardedVideoButtonModule);
    _touchBlocker = std::move(views.touchBlocker);
    _hero = std::move(views.hero);
    _characterPetController = std::move(views.characterPetController);
    _characterAnimator = std::move(views.characterAnimator);
}

bool PetVipScreen::GetButtonShown() const {
    return IsVipPartShown(_getButton);
}

bool PetVipScreen::TakeOffButtonShown() const {
    return IsVipPartShown(_takeoffButton);
}

// Subscribes to the buttons held at this moment, so a view replaced later would not be wired.
void PetVipScreen::Awake() {
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->SetAdsPlacement(AdsPlacement);
        _ticketRewardedVideoButtonModule->SetTicketPlacement(TicketPlacement);
        _completed = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            this, &PetVipScreen::OnTicketAdUseCompleted);
    }
    if (_getButton) {
        _get = _getButton->OnClick.Subscribe([this] { Take(); });
    }
    if (_takeoffButton) {
        _takeoff = _takeoffButton->OnClick.Subscribe(
            [this] { Close({.action = PetScreenData::PetAction::TakeOff, .pet = {}}); });
    }
    CloseOnPress(_closeButton);
    CloseOnTouchBlocker(_touchBlocker);
}

void PetVipScreen::OnLoaded(const Input& input) {
    _input = input;
    const PetScreenModel model{_hero, _characterPetController, _characterAnimator};
    model.Ride(_input.PetType, ObjectLayer::Render3Dto2D(), false);
    // A key set in the scene wins over the default one.
    if (_titleText && !_titleText->HasKey()) {
        _titleText->SetKey(TitleKey);
    }
    if (_skillText) {
        if (!_skillText->HasKey()) {
            _skillText->SetKey(SkillKey);
        }
        // The key is copied into the formatter, so a later key change on the skill text would not
        // reach it.
        _skillText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [key = _skillText->Key()](const Runtime::CulturePtr& culture, const std::string& text) {
                return FormatLocalized(key, culture, text, std::string(SkillArgument));
            }));
    }
    UIScreen::OnLoaded(input);
    PopWindowIn();
    // Exactly one of the two offers is switched on, depending on whether the pet is free.
    SetVipPartActive(_getButton, _input.FreePet);
    SetVipPartActive(_ticketRewardedVideoButtonModule, !_input.FreePet);
    if (_ticketRewardedVideoButtonModule && !_input.FreePet) {
        // Blank placements keep the ones set at wake-up.
        _ticketRewardedVideoButtonModule->Initialize("", "");
    }
    // Comes after the default title and replaces even a key set in the scene.
    if (_input.HasPet && _titleText) {
        _titleText->SetKey(HasPetTitleKey);
    }
}

void PetVipScreen::OnTicketAdUseCompleted(bool /*usedTicket*/, bool success) {
    // A video not watched leaves the screen open for another try.
    if (success) {
        Take();
    }
}

// Shared end of the free button and a successful ad or ticket. The check comes before the
// feedback, so a second press during closing neither plays it again nor closes twice.
void PetVipScreen::Take() {
    if (IsClosing()) {
        return;
    }
    BuildingsServices::Current().PlayResourceSpendFeedback(ResourceType::Money);
    // The pet on the model is the one given; the input's pet serves only when the scene has no
    // controller.
    Close({.action = PetScreenData::PetAction::Get,
           .pet = _characterPetController ? _characterPetController->PetType() : _input.PetType});
}

void PetVipScreen::OnClosing() {
    // A late ad or ticket takes nothing once the screen goes.
    _completed.Reset();
}

// Covers a screen destroyed without having closed first.
void PetVipScreen::OnDestroy() {
    _completed.Reset();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(PetVipScreen)

void RegisterPetVipScreenComponentTypes() {
    Engine::ComponentTypes::Register<PetVipScreen>();
}

}  // namespace Game
