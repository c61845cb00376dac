/*
 * Takes a popup from its entrance to its close. The buttons, the back button and the race's forced
 * end all have to pass BeginClosing, so only one of them gets to close it. The animation callbacks
 * hold a Ref and test it, as the screen may be gone by the time they run. The template's bodies
 * are in this file, so a new popup built on it needs its own explicit instantiation here.
 */
#include "regatta/regatta_action_popups.h"

#include "game/play/game_manager_services.h"
#include "hud/basic_popup_animation.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_screen.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {

template <class TScreen>
void RegattaActionPopupScreen<TScreen>::OnLoaded(
    const Loomwork::UI::UntypedScreenValue& parameters) {
    // Loading again must not leave a button subscribed twice.
    _taps.clear();
    if (_btnAction) {
        _taps.push_back(_btnAction->OnClick.Subscribe([this] { Leave(true); }));
    }
    for (const auto& button : {_btnLater, _btnClose}) {
        if (button) {
            _taps.push_back(button->OnClick.Subscribe([this] { Leave(false); }));
        }
    }
    // With no animation no callback would ever set the flag, so the popup takes input at once.
    _interactable = !_popupAnimation;
    if (_popupAnimation) {
        if (_canvasGroup) {
            _canvasGroup->SetAlpha(0);
            _canvasGroup->SetInteractable(false);
        }
        _popupAnimation->AnimateIn(
            [self = Engine::Ref<TScreen>::From(static_cast<TScreen*>(this))] {
                if (self) {
                    static_cast<RegattaActionPopupScreen&>(*self)._interactable = true;
                }
            });
    }
    Loomwork::UI::UIScreen<TScreen>::OnLoaded(parameters);
}

template <class TScreen>
void RegattaActionPopupScreen<TScreen>::Leave(bool action) {
    // The order matters: a tap during the entrance has to be dropped before BeginClosing, or it
    // would mark the popup as closing.
    if (!IsInteractable() || !this->BeginClosing()) {
        return;
    }
    _interactable = false;
    this->ClosingStarted();
    auto close = [self = Engine::Ref<TScreen>::From(static_cast<TScreen*>(this)), action] {
        if (!self) {
            return;
        }
        if (action) {
            static_cast<RegattaActionPopupScreen&>(*self).OnActionSelected();
        }
        // The action may have closed the popup already.
        if (self && self->State() != Loomwork::UI::ScreenState::Closed) {
            self->Close({});
        }
    };
    if (_popupAnimation) {
        _popupAnimation->AnimateOut(std::move(close));
    } else {
        close();
    }
}

template <class TScreen>
void RegattaActionPopupScreen<TScreen>::OnBackButtonPressed(
    Loomwork::IBackButtonPressedEventArgs& args) {
    if (IsInteractable()) {
        Leave(false);
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

template <class TScreen>
void RegattaActionPopupScreen<TScreen>::OnForceExit() {
    // Does not ask IsInteractable, so the race's end closes a popup that is still coming in. If
    // Leave has already begun, its way out finishes the closing.
    if (!this->BeginClosing()) {
        return;
    }
    _interactable = false;
    if (_popupAnimation) {
        _popupAnimation->KillTweens();
    }
    this->Close({});
}

template <class TScreen>
void RegattaActionPopupScreen<TScreen>::OnDestroy() {
    _taps.clear();
    Loomwork::UI::UIScreen<TScreen>::OnDestroy();
}

template class RegattaActionPopupScreen<RegattaCompleteTaskScreen>;
template class RegattaActionPopupScreen<RegattaMilestoneRewardScreen>;

void RegattaCompleteTaskScreen::OnActionSelected() {
    // With the race screen closed the action does nothing and the popup just closes.
    if (const Engine::Ref<RegattaScreen> screen = RegattaScreen::Find()) {
        screen->SelectTab(RegattaScreen::Tab::Missions);
    }
}

// The reward's letter is in the mail; the race steps aside for it.
void RegattaMilestoneRewardScreen::OnActionSelected() {
    // This closes the popup itself as well, which is why Leave tests its Ref and state again after
    // the action.
    RegattaManager::CloseAllRegattaScreens();
    GameManagerServices::Current().OpenMailScreenOnRaceLetter(RaceRewardLetter::Score);
}

RUNTIME_RECORD_CONVERSIONS(RegattaCompleteTaskScreen)
ENGINE_COMPONENT_TYPE(RegattaCompleteTaskScreen)
RUNTIME_RECORD_CONVERSIONS(RegattaMilestoneRewardScreen)
ENGINE_COMPONENT_TYPE(RegattaMilestoneRewardScreen)

}  // namespace Game::Regatta
