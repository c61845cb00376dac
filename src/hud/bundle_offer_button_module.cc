/*
 * Runs the offer button from one coroutine, started on each enable. Follow reads the saved offer,
 * puts up its icon or the chest, then refreshes the countdown each frame until the offer is
 * cleared or its time is up, and finally fades the button and switches the root off. Switching the
 * root off disables the module, and OnDisable hands the icon back. Listeners hear of changes
 * through one event shared by all the buttons.
 */
#include "hud/bundle_offer_button_module.h"

#include <memory>
#include <optional>

#include "hud/hud_services.h"
#include "hud/ui_3d_scene.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/time_span.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/offers_area.h"
#include "settings/iap_store_bundle_type.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

namespace {

// The saved timed offer's id, empty without one.
std::string SavedOfferId() {
    const std::shared_ptr<OffersArea> offers = CurrentSaveArea<OffersArea>();
    return offers ? offers->IapOfferId().value_or(std::string()) : std::string();
}

// Negative once the end has passed. Without a save area it is zero, which Follow takes as an ended
// offer.
Runtime::TimeSpan Remaining() {
    const std::shared_ptr<OffersArea> offers = CurrentSaveArea<OffersArea>();
    if (!offers) {
        return {};
    }
    return offers->IapOfferTime() - GameSaveServices::Current().DeviceUtcNow();
}

}  // namespace

BundleOfferButtonModule::BundleOfferButtonModule()
    : LoomButtonModule(Runtime::TypeOf<BundleOfferButtonModule>()) {}

Runtime::Event<const BundleOfferButtonModule&>& BundleOfferButtonModule::Changed() {
    static Runtime::Event<const BundleOfferButtonModule&> changed;
    return changed;
}

void BundleOfferButtonModule::Show(bool value) {
    SetRootActive(value);
}

void BundleOfferButtonModule::SetRootActive(bool value) {
    if (_root) {
        _root->SetActive(value);
    }
}

void BundleOfferButtonModule::OnEnable() {
    LoomButtonModule::OnEnable();
    // Follow sets this flag and leaves it set when it switches the root off, so a new run has to
    // start by clearing it.
    _fading = false;
    StartRoutine(Follow());
}

void BundleOfferButtonModule::OnDisable() {
    ReturnIcon();
}

void BundleOfferButtonModule::ShowIcon() {
    const std::optional<IAPStoreBundleType> bundleType =
        HudServices::Current().BundleTypeOfOffer(_offerId);
    // An offer with no record gives an empty optional, which is not equal to None, so it keeps the
    // chest just as a store bundle does.
    if (bundleType == IAPStoreBundleType::None && _ui3DScene && _ui3DScene->Holder() != nullptr) {
        _icon = HudServices::Current().CreateOfferIcon(_offerId, *_ui3DScene->Holder());
    }
    if (_icon && _outline) {
        _outline->Init(_ui3DScene);
    }
    // Set both ways on each show, since the last offer may have left the chest in the other state.
    if (_chestIcon) {
        _chestIcon->SceneObject()->SetActive(!_icon);
    }
}

void BundleOfferButtonModule::ReturnIcon() {
    if (_icon.IsSet()) {
        HudServices::Current().ReturnOfferIcon(_icon);
        // Clearing the reference keeps a second disable from returning the same icon twice.
        _icon = {};
    }
}

Engine::Routine BundleOfferButtonModule::Follow() {
    _offerId = SavedOfferId();
    if (_offerId.empty()) {
        SetRootActive(false);
        co_return;
    }
    ShowIcon();
    if (_canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, 0, kFadeSeconds, true);
    }
    for (;;) {
        const Runtime::TimeSpan remaining = Remaining();
        if (_timerText) {
            float period = 0;
            // The frame that finds the end would otherwise show a negative time.
            const Runtime::TimeSpan shown =
                remaining < Runtime::TimeSpan() ? Runtime::TimeSpan() : remaining;
            const std::string text =
                Loomwork::Timer::TimerFormatter::ToTimerShortFormat(shown, period, true);
            // Many frames give the same text; comparing first means the label and the listeners
            // are touched when the text changes, not every frame.
            if (text != _timerText->Text()) {
                _timerText->SetText(text);
                Changed().Raise(*this);
            }
        }
        co_yield nullptr;
        // The saved id is read afresh, but the remaining time is the one measured before the
        // yield. So the zero countdown stays up for a frame before the fade starts.
        if (SavedOfferId().empty() || remaining <= Runtime::TimeSpan()) {
            break;
        }
    }
    // Set before the event, so that listeners asking IsFading already see the fade.
    _fading = true;
    Changed().Raise(*this);
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup, 0, kFadeSeconds, true);
    }
    // Longer than the 0.2 s fade, so the root goes off after the button has vanished.
    co_yield Engine::WaitForSeconds{kRootOffDelaySeconds};
    _offerId.clear();
    SetRootActive(false);
}

RUNTIME_RECORD_CONVERSIONS(BundleOfferButtonModule)
ENGINE_COMPONENT_TYPE(BundleOfferButtonModule)

}  // namespace Game
