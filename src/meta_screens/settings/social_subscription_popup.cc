/*
 * Runs the popup from load to teardown: it wires the buttons, plays the opening animation and
 * passes reward work to its SocialRewardLinks. _interactive turns true when the opening ends and
 * false when closing begins, and the back button closes the popup only in between. Closing has two
 * steps: the override starts the closing animation, and its callback calls the base Close.
 * Regaining focus shows any scheduled loot.
 */
#include "meta_screens/settings/social_subscription_popup.h"

#include "meta_screens/settings/panel_tweens.h"
#include "meta_screens/settings/state_switch.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/travel_and_social_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void SocialSubscriptionPopup::OnLoaded(const SocialSubscriptionPopupInput& input) {
    _input = input;
    _interactive = false;
    if (_closeButton) {
        _close = _closeButton->OnClick.Subscribe([this] { Close(); });
    }
    if (_touchBlocker) {
        _blocker = _touchBlocker->OnClick.Subscribe([this] {
            _touchBlocker->SetInteractable(false);
            Close();
        });
    }
    if (GameSettings::IsReady() && GameSettings::Get().Social().IsSocialEnabled()) {
        // Filled by position, in the order of Views: button, layout, state, amount, icon. With the
        // social pages off the views stay empty and PrepareRewards finds nothing to fill.
        _socialLinks.Wire(
            {_facebookButton, _facebookRewardLayout, _facebook, _facebookAmount, _facebookIcon},
            {_discordButton, _discordRewardLayout, _dicord, _discordAmount, _discordIcon});
    }
    UIScreen::OnLoaded(input);
    PrepareRewards();
    // The callback runs later, when the popup may be gone, so it holds a Ref and tests it instead
    // of capturing this.
    AnimatePanelIn(this, _shade, _panelGroup, _backPanel,
                   [self = Engine::Ref<SocialSubscriptionPopup>::From(this)] {
                       if (self) {
                           self->_interactive = true;
                       }
                   });
}

void SocialSubscriptionPopup::PrepareRewards() {
    if (!IsClosing()) {
        _socialLinks.PrepareRewards();
    }
}

void SocialSubscriptionPopup::OnApplicationFocus(bool focused) {
    if (!focused) {
        return;
    }
    _socialLinks.ShowScheduledLoot([self = Engine::Ref<SocialSubscriptionPopup>::From(this)] {
        if (self) {
            self->PrepareRewards();
        }
    });
}

void SocialSubscriptionPopup::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsInteractive()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

void SocialSubscriptionPopup::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing runs only for an active screen, and when it returns false a repeated Close ends
    // here without starting a second animation.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    _interactive = false;
    ClosingStarted();
    // The result is captured by value because the caller's reference may no longer be valid when
    // the animation ends.
    AnimatePanelOut(this, _shade, _panelGroup, _backPanel,
                    [self = Engine::Ref<SocialSubscriptionPopup>::From(this), result] {
                        if (self) {
                            self->UIScreen::Close(result);
                        }
                    });
}

void SocialSubscriptionPopup::OnDestroy() {
    Engine::Tweens::Kill(this);
    _close.Reset();
    _blocker.Reset();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(SocialSubscriptionPopup)
ENGINE_COMPONENT_TYPE(SocialSubscriptionPopup)

}  // namespace Game
