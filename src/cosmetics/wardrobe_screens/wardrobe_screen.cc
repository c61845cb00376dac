/*
 * Runs the wardrobe screen from loading to destruction. Loading hands the shared controller to the
 * characters, tabs and items, records the hero's look, then starts the fade that ends by enabling
 * input. Closing passes one guard, whether it comes from the button, the back press or other code,
 * and resets the previews before the base class takes over. Destruction compares the look again to
 * decide on a profile sync. The controller is held weakly, so it is locked at each use.
 */
#include "cosmetics/wardrobe_screens/wardrobe_screen.h"

#include <set>
#include <string>
#include <vector>

#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "cosmetics/wardrobe_screens/wardrobe_characters.h"
#include "cosmetics/wardrobe_screens/wardrobe_items.h"
#include "hud/ads_banner.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_services.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The items the hero has selected, without their order; empty when the controller is gone.
std::set<std::string> HeroLook(const std::weak_ptr<WardrobeController>& wardrobe) {
    const auto controller = wardrobe.lock();
    if (!controller) {
        return {};
    }
    const std::vector<std::string> items =
        controller->GetCharacterSelectedOutfitItems(WardrobeCharacterType::Hero);
    return {items.begin(), items.end()};
}

}  // namespace

void WardrobeScreen::Awake() {
    if (_closeButton) {
        // The handler captures the bare pointer, so the subscription is kept in a member and
        // released in OnDestroy.
        _closeClicked = _closeButton->OnClick.Subscribe([this] { Close(); });
    }
}

void WardrobeScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    InitializeElements();
    // Must follow InitializeElements, which sets the controller; before it the look would be read
    // as empty.
    _heroLookAtOpening = HeroLook(_wardrobeController);
    if (_root) {
        _root->SetAlpha(0);
    }
    if (_itemsController) {
        _itemsController->PrepareBeforeShow();
    }
    SetInteractable(false);
    // Without a root there is no fade whose end could enable input, so it is enabled at once.
    if (!_root) {
        SetInteractable(true);
    } else {
        // The fade carries this screen as its id so that OnDestroy can kill it.
        Engine::UI::UiTweens::Fade(*_root, 1, kFadeSeconds)
            .OnComplete([self = Engine::Ref<WardrobeScreen>::From(this)] {
                // A close may begin during the fade, and its end must not give input back to a
                // closing screen.
                if (self && !self->IsClosing()) {
                    self->SetInteractable(true);
                }
            })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_itemsController) {
        _itemsController->Show(kFadeSeconds);
    }
}

// The offset is added to the current positions, so this may run only once per screen: a second run
// under the banner would raise the parts by 200 instead of 100.
void WardrobeScreen::InitializeElements() {
    const auto controller = WardrobeController::FromGameManager();
    _wardrobeController = controller;
    const float offset = AdsBanner::IsActive() ? kBannerOffset : 0;
    _bottomOffset = offset;
    if (_background) {
        Engine::Vector2 bottom = _background->OffsetMin();
        bottom.y += offset;
        _background->SetOffsetMin(bottom);
    }
    if (_charactersController) {
        _charactersController->Initialize(controller);
        _charactersController->ApplyBottomOffset(offset);
    }
    if (_itemsPanel) {
        Engine::Vector2 position = _itemsPanel->AnchoredPosition();
        position.y += offset;
        _itemsPanel->SetAnchoredPosition(position);
    }
    if (_itemsCategoryTabsController) {
        _itemsCategoryTabsController->Initialize(controller);
    }
    if (_itemsController) {
        _itemsController->Initialize(controller);
        _itemsController->ApplyBottomOffset(offset);
    }
}

void WardrobeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void WardrobeScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The first close wins: later presses while the screen goes are ignored.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    if (const auto controller = _wardrobeController.lock()) {
        controller->ResetCharactersOutfitsPreview();
    }
    UIScreen::Close(result);
}

void WardrobeScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    _closeClicked.Reset();
    // With no look recorded, because loading never got that far, the profile is synced as well.
    // Otherwise only a different set counts: brown hair swapped for blond syncs, the same items in
    // another order don't.
    if (!_heroLookAtOpening || HeroLook(_wardrobeController) != *_heroLookAtOpening) {
        GameSaveServices::Current().SyncUserMetadata();
    }
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(WardrobeScreen)
ENGINE_COMPONENT_TYPE(WardrobeScreen)

}  // namespace Game
