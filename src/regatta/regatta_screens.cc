/*
 * Picks the message for a player kept out of the race, runs the popup in and out, and closes the
 * screens in order. Taps on the close button count once the entrance has ended; they lead through
 * the exit animation to the closing step. The forced exit skips that animation. Both ways out must
 * first pass BeginClosing, and return without effect when it refuses.
 */
#include "regatta/regatta_screens.h"

#include <utility>

#include "hud/basic_popup_animation.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_records.h"
#include "regatta/regatta_screen.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {

namespace {

// The services' state of a season under way.
constexpr std::int32_t kRunning = 2;

}  // namespace

// Both sources must agree: a status whose RunningState is 2 still gives NotAvailableDescription
// when seasonUnderWay is false, and so does a null status.
const char* RegattaCantParticipateScreen::DescriptionKey(const RegattaStatus* status,
                                                         bool seasonUnderWay) {
    return seasonUnderWay && status && status->RunningState == kRunning ? JoinedTooLateDescription
                                                                        : NotAvailableDescription;
}

void RegattaCantParticipateScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    // Drops subscriptions left from an earlier load, so one tap cannot call Leave twice.
    _taps.clear();
    if (_btnClose) {
        _taps.push_back(_btnClose->OnClick.Subscribe([this] { Leave(); }));
    }
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    if (_description) {
        _description->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                DescriptionKey(cache && cache->Status ? &cache->Status->Value : nullptr,
                               cache && cache->RunningState == RegattaRunningState::ActiveSeason)));
    }
    // Without an animation no callback would set the flag later, so the popup takes taps at once.
    _interactable = !_popupAnimation;
    if (_popupAnimation) {
        if (_canvasGroup) {
            _canvasGroup->SetAlpha(0);
            _canvasGroup->SetInteractable(false);
        }
        // The animation may finish after the screen has gone, so the callback holds a reference
        // and tests it instead of using a bare this.
        _popupAnimation->AnimateIn([self = Engine::Ref<RegattaCantParticipateScreen>::From(this)] {
            if (self) {
                self->_interactable = true;
            }
        });
    }
    UIScreen::OnLoaded(parameters);
}

void RegattaCantParticipateScreen::Leave() {
    // The order matters: a tap during the entrance stops at the first test and does not use up
    // BeginClosing, which a later tap or forced exit still needs.
    if (!IsInteractable() || !BeginClosing()) {
        return;
    }
    _interactable = false;
    ClosingStarted();
    auto close = [self = Engine::Ref<RegattaCantParticipateScreen>::From(this)] {
        if (!self) {
            return;
        }
        // Looked up when the exit ends, not at the tap, as the race screen may have closed in the
        // meantime.
        if (const Engine::Ref<RegattaScreen> race = RegattaScreen::Find()) {
            race->Close();
        }
        self->Close({});
    };
    if (_popupAnimation) {
        _popupAnimation->AnimateOut(std::move(close));
    } else {
        close();
    }
}

void RegattaCantParticipateScreen::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void RegattaCantParticipateScreen::OnForceExit() {
    if (!BeginClosing()) {
        return;
    }
    _interactable = false;
    if (_popupAnimation) {
        _popupAnimation->KillTweens();
    }
    Close({});
}

void RegattaCantParticipateScreen::OnDestroy() {
    // The tap handler captures a bare this, so it must be gone before the screen is torn down.
    _taps.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(RegattaCantParticipateScreen)
ENGINE_COMPONENT_TYPE(RegattaCantParticipateScreen)

}  // namespace Game::Regatta
