/*
 * Runs the life of a chest info pop-up from its clicks to its close. Awake binds the buttons,
 * Present plays the opening and then lets the pop-up take taps, and both Close and Purchase end in
 * InternalClose. That method passes the closing motion a delay and, for a purchase, the opener's
 * callback; the base screen's Close follows at the end. The `_interactable` flag, true just
 * between the end of the opening and the start of the close, decides what the back button does.
 */
#include "offers/themed_store_screens/store_info_popup.h"

#include "buildings/popup_animation.h"
#include "offers/themed_store_screens/store_challenge_chest_info_screen.h"
#include "offers/themed_store_screens/store_chest_info_screen.h"
#include "offers/themed_store_screens/store_info_popup_parts.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

// Each of the three buttons may be missing from the scene; the subscriptions live in `_clicks`
// until OnDestroy.
template <class TScreen, class TParameters>
void StoreInfoPopup<TScreen, TParameters>::Awake() {
    if (_touchBlocker) {
        _clicks.push_back(_touchBlocker->OnClick.Subscribe([this] { Close(); }));
    }
    if (_closeButton) {
        _clicks.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_purchaseButton) {
        _clicks.push_back(_purchaseButton->OnClick.Subscribe([this] { Purchase(); }));
    }
}

template <class TScreen, class TParameters>
std::string StoreInfoPopup<TScreen, TParameters>::ReplacePurchaseButton(
    const Engine::Ref<Engine::UI::Button>& buttonTemplate) {
    if (!buttonTemplate || !_purchaseButton) {
        return {};
    }
    _purchaseButton = CopyInPlaceOf(*_purchaseButton, *buttonTemplate).As<Engine::UI::Button>();
    if (!_purchaseButton) {
        return {};
    }
    _clicks.push_back(_purchaseButton->OnClick.Subscribe([this] { Purchase(); }));
    if (_feedbackOutline) {
        // The old outline belongs to the button now hidden, so its namesake is looked up in the
        // copy. Without one the reference is emptied and a purchase shows no outline.
        const Engine::Transform* outline =
            _purchaseButton->Transform().Find(_feedbackOutline->Name());
        _feedbackOutline = outline != nullptr ? outline->SceneObject() : nullptr;
    }
    return _purchaseButton->SceneObject()->Name();
}

template <class TScreen, class TParameters>
void StoreInfoPopup<TScreen, TParameters>::Present() {
    const auto self = Engine::Ref<StoreInfoPopup>::From(this);
    PresentStoreInfoPopup(_shade, _canvasGroup, this, [self] {
        // The pop-up may be gone or already closing when the motion ends, and must not take taps
        // again then.
        if (self && !self->IsClosing()) {
            self->_interactable = true;
            if (self->_canvasGroup) {
                self->_canvasGroup->SetInteractable(true);
            }
        }
    });
}

template <class TScreen, class TParameters>
void StoreInfoPopup<TScreen, TParameters>::Purchase() {
    // Checked here as well as in InternalClose, because StartStoreInfoPurchase runs first, as an
    // argument: a second press would replay the feedback.
    if (!this->IsClosing()) {
        InternalClose(StartStoreInfoPurchase(_parameters.Product, _feedbackOutline), true);
    }
}

template <class TScreen, class TParameters>
void StoreInfoPopup<TScreen, TParameters>::Close() {
    InternalClose(kCloseDelaySeconds, false);
}

template <class TScreen, class TParameters>
void StoreInfoPopup<TScreen, TParameters>::InternalClose(float delay, bool purchase) {
    // The first close wins; a later one, with or without purchase, changes nothing.
    if (!this->BeginClosing()) {
        return;
    }
    _interactable = false;
    this->SetInteractable(false);
    // Has to come before the closing motion, which carries the same id and would be killed with
    // the opening.
    Engine::Tweens::Kill(this);
    const auto self = Engine::Ref<StoreInfoPopup>::From(this);
    // The purchase runs on the parameters' copy: the screen may be gone when it answers.
    CloseHandingOver(_shade, _canvasGroup, this, kShowSeconds, delay,
                     purchase ? _parameters.PurchaseCallback : nullptr, [self] {
                         if (self) {
                             self->Loomwork::UI::template UIScreen<TScreen, TParameters>::Close(
                                 Loomwork::UI::UntypedScreenValue{});
                         }
                     });
}

template <class TScreen, class TParameters>
void StoreInfoPopup<TScreen, TParameters>::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    Loomwork::UI::UIScreen<TScreen, TParameters>::OnBackButtonPressed(args);
    if (_interactable) {
        Close();
    } else {
        // Reached during the opening and during the close: the press is used up without effect.
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

template <class TScreen, class TParameters>
void StoreInfoPopup<TScreen, TParameters>::OnDestroy() {
    // The click handlers hold a bare `this`, so they go before the screen does.
    _clicks.clear();
    Engine::Tweens::Kill(this);
    Loomwork::UI::UIScreen<TScreen, TParameters>::OnDestroy();
}

// The member bodies exist in this file alone, so a new pop-up type needs its own line here or it
// will not link.
template class StoreInfoPopup<StoreChestInfoScreen, StoreChestInfoScreenParameters>;
template class StoreInfoPopup<StoreChallengeChestInfoScreen,
                              StoreChallengeChestInfoScreenParameters>;

}  // namespace Game
