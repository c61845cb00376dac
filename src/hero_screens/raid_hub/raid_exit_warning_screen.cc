/*
 * Answers the raid exit question through two click subscriptions, each closing the popup with its
 * own result. The subscriptions live from OnLoaded until the next load or OnDestroy.
 */
#include "hero_screens/raid_hub/raid_exit_warning_screen.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

// Must run before OnLoaded, which subscribes only to the buttons set by then.
void RaidExitWarningScreen::SetViews(Views views) {
    _shade = std::move(views.shade);
    _canvasGroup = std::move(views.canvasGroup);
    _touchBlocker = std::move(views.touchBlocker);
    _exitButton = std::move(views.exitButton);
    _stayButton = std::move(views.stayButton);
}

void RaidExitWarningScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    // Cleared first, so a repeated load leaves one handler per button instead of stacking them.
    _subscriptions.clear();
    if (_stayButton) {
        // A default Result has IsExited false, which means staying.
        _subscriptions.push_back(_stayButton->OnClick.Subscribe([this] { Close(Result{}); }));
    }
    if (_exitButton) {
        _subscriptions.push_back(
            _exitButton->OnClick.Subscribe([this] { Close(Result{.IsExited = true}); }));
    }
    UIScreen::OnLoaded(parameters);
    PopWindowIn();
}

void RaidExitWarningScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void RaidExitWarningScreen::OnDestroy() {
    // The handlers capture this, so they go before the base class tears down.
    _subscriptions.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(RaidExitWarningScreen)
ENGINE_COMPONENT_TYPE(RaidExitWarningScreen)

}  // namespace Game
