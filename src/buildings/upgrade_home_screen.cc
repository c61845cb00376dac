/*
 * Carries the panel from loading to closing, with input locked while it animates. OnLoaded hides
 * the popup and starts the opening, whose callback unlocks it; the close button, the back press
 * and a watched advert all end in the Close that takes a result, whose callback hands over to the
 * base class. AddHomeXP stands apart: it needs no open panel and writes straight to the current
 * save.
 */
#include "buildings/upgrade_home_screen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/popup_animation.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_calls.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

constexpr float kHomeOpenSeconds = 0.3f;
constexpr float kHomeCloseSeconds = 0.2f;

}  // namespace

void UpgradeHomeScreen::Awake() {
    if (_closeButton) {
        // The scoped subscription is a member, so the handler that captures this is dropped
        // together with the screen.
        _closeClicked = _closeButton->OnClick.Subscribe([this] { Close(); });
    }
}

void UpgradeHomeScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    SetInteractable(false);
    HidePopup(_shade, _canvasGroup);
    AnimatePopup(_shade, _canvasGroup, this, ShadeAlpha, 1, kHomeOpenSeconds, Engine::Ease::OutQuad,
                 Engine::Ease::OutBack, [self = Engine::Ref<UpgradeHomeScreen>::From(this)] {
                     // The callback may come late; without the closing check it would unlock a
                     // panel that is already on its way out.
                     if (self && !self->IsClosing()) {
                         if (self->_canvasGroup) {
                             self->_canvasGroup->SetInteractable(true);
                         }
                         self->SetInteractable(true);
                     }
                 });
}

void UpgradeHomeScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The state is tested first, so a call before the screen is active returns without using up
    // BeginClosing, which lets a single close through.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    SetInteractable(false);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    // Stops an opening still under way. This must precede AnimatePopup, which starts the closing
    // tweens for the same target.
    Engine::Tweens::Kill(this);
    ClosingStarted();
    AnimatePopup(_shade, _canvasGroup, this, 0, 0, kHomeCloseSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::OutQuad,
                 [self = Engine::Ref<UpgradeHomeScreen>::From(this), result] {
                     if (self) {
                         // The qualified call reaches the base class; a plain Close would come
                         // back to this override and stop at BeginClosing.
                         self->UIScreen::Close(result);
                     }
                 });
}

void UpgradeHomeScreen::OnTicketAdUseCompleted(bool, bool isWatched) {
    if (isWatched) {
        Close();
    }
}

void UpgradeHomeScreen::AddHomeXP(float xp) {
    const auto home = CurrentSaveArea<HomeArea>();
    // Written as a negation so that NaN is refused too. Below 1 the rounding down would leave
    // nothing to add.
    if (!home || !(xp >= 1)) {
        return;
    }
    constexpr double kMost = std::numeric_limits<int>::max();
    // A double holds every int exactly, so the sum cannot overflow before it is capped: 10 XP plus
    // 2.9 gives 12, and a save at the int maximum stays there.
    const double total = std::min(kMost, static_cast<double>(home->HomeXp()) + std::floor(xp));
    home->SetHomeXp(static_cast<int>(total));
}

void UpgradeHomeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

RUNTIME_RECORD_CONVERSIONS(UpgradeHomeScreen)

void RegisterUpgradeHomeScreenComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeHomeScreen>();
    Engine::SceneCalls::RegisterMethod<UpgradeHomeScreen>(
        "AddHomeXP", std::function<void(UpgradeHomeScreen&, float)>(
                         [](UpgradeHomeScreen&, float xp) { UpgradeHomeScreen::AddHomeXP(xp); }));
}

}  // namespace Game
