/*
 * Keeps the HUD button's visibility and badge in step with the wardrobe controller. Awake looks
 * the controller up and subscribes to its events and to the tap, and Initialize works out the
 * whole state again, both on enabling and when the wardrobe's content has loaded.
 */
#include "cosmetics/wardrobe_screens/wardrobe_button.h"

#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "game/play/game_session.h"
#include "hud/button_with_badge_extended.h"
#include "hud/tutorial_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/level_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void WardrobeButton::Awake() {
    const auto controller = WardrobeController::FromGameManager();
    // Held weakly, so the button does not keep the controller alive; each handler locks it again
    // and copes with its absence.
    _wardrobeController = controller;
    if (controller) {
        _contentLoaded = controller->UIContentLoaded.Subscribe(this, &WardrobeButton::Initialize);
        _itemStateChanged =
            controller->OutfitItemStateChanged.Subscribe([this](const std::string&) {
                if (const auto live = _wardrobeController.lock(); live && _button) {
                    _button->SetBadgeActive(live->IsAnyNewOutfit(), true);
                }
            });
    }
    if (_button && _button->Button()) {
        _clicked = _button->Button()->OnClick.Subscribe([this] {
            if (const auto live = _wardrobeController.lock()) {
                live->OpenWardrobe();
            }
            // The tutorial is hidden even when the controller is gone and no wardrobe opens.
            if (const Engine::Ref<TutorialController>& tutorial = TutorialController::Instance()) {
                tutorial->HideAll();
            }
        });
    }
}

void WardrobeButton::OnEnable() {
    Initialize();
}

void WardrobeButton::OnDestroy() {
    _contentLoaded.Reset();
    _itemStateChanged.Reset();
    _clicked.Reset();
    _wardrobeController.reset();
}

void WardrobeButton::Initialize() {
    if (!_button) {
        return;
    }
    const auto controller = _wardrobeController.lock();
    const Engine::Ref<GameSession>& session = GameSession::Instance();
    // Without a game session there are no level settings to forbid the button, so it counts as
    // used.
    const bool used = !session || session->Settings().UseHomeWardrobe();
    // The controller is looked up in Awake alone, so a button that found none there stays hidden.
    const bool shown = used && controller && controller->IsWardrobeAvailable();
    _button->SceneObject()->SetActive(shown);
    if (shown) {
        _button->SetBadgeActive(controller->IsAnyNewOutfit(), false);
    }
}

RUNTIME_RECORD_CONVERSIONS(WardrobeButton)
ENGINE_COMPONENT_TYPE(WardrobeButton)

}  // namespace Game
