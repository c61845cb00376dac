/*
 * Opens the mine's screen with input off until its entrance has run, and closes it in stages:
 * interstitial, end of the mine's session, fade out, then the base class's close. The screen's own
 * fades and sequences carry the screen as their id, so one kill stops whatever is still running.
 * Callbacks that run later hold a reference and test it, as the screen may be destroyed meanwhile.
 */
#include "minigames/mine/mine_mini_game_screen.h"

#include <utility>

#include "game/play/hud_header_on_top.h"
#include "game/play/session_screen_services.h"
#include "minigames/mine/mine_mini_game_base.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_tweens.h"
#include "save/current_save.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

void MineMiniGameScreen::OnLoaded(const Parameters& parameters) {
    SetHudHeaderOnTop(true, Engine::Ref<MineMiniGameScreen>::From(this));
    std::shared_ptr<MineMiniGame::Container> container = parameters.Container;
    if (!container) {
        if (const std::shared_ptr<MineAndFreePaidOffersArea> mines =
                CurrentSaveArea<MineAndFreePaidOffersArea>()) {
            container = mines->GetMineMiniGameContainer();
        }
    }
    // With neither a parameter nor a save the container is still null here and is passed on as
    // such.
    if (_mineBase) {
        _mineBase->TryInitializeMiniGame(
            GameSettings::Get().GetMineMiniGameSettings().DefaultMinigameId(),
            MineMiniGameMode::Normal, true, std::move(container));
    }
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    // Off from the start, so neither the close button nor the back button can close the screen
    // during the 0.75 s entrance.
    SetInteraction(false);
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        Engine::UI::UiTweens::Fade(*_canvasGroup, 1, 0.2f)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_shade) {
        _shade->SetAlpha(0);
    }
    auto entrance = Engine::Tweens::Sequence();
    if (_shade) {
        entrance.Append(Engine::UI::UiTweens::Fade(*_shade, 1, 0.75f));
    } else {
        // Without a shade the same 0.75 s passes before input comes on.
        entrance.AppendInterval(0.75f);
    }
    entrance
        .AppendCallback([self = Engine::Ref<MineMiniGameScreen>::From(this)] {
            // If a close has begun meanwhile, input must stay off.
            if (self && !self->IsClosing()) {
                self->SetInteraction(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    if (_mineBase) {
        _mineBase->AnimateIn();
    }
    UIScreen::OnLoaded(parameters);
}

void MineMiniGameScreen::SetInteraction(bool enabled) {
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(enabled);
    }
    if (_closeButton) {
        _closeButton->SetInteractable(enabled);
    }
}

void MineMiniGameScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing() comes second, so a call in another state doesn't begin a close.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    SetInteraction(false);
    SessionScreenServices::Current().ShowInterstitial(
        LeavingInterstitial, [self = Engine::Ref<MineMiniGameScreen>::From(this), result] {
            if (!self) {
                return;
            }
            if (self->_mineBase) {
                self->_mineBase->Unsubscribe();
            }
            self->_subscriptions.clear();
            SetHudHeaderOnTop(false, self);
            self->ClosingStarted();
            // Stops a running entrance, and must come before the closing sequence, which takes the
            // same id and would be killed with it.
            Engine::Tweens::Kill(self.Get());
            auto closing = Engine::Tweens::Sequence();
            if (self->_canvasGroup) {
                closing.Join(Engine::UI::UiTweens::Fade(*self->_canvasGroup, 0, FadeSeconds));
            }
            if (self->_shade) {
                closing.Join(Engine::UI::UiTweens::Fade(*self->_shade, 0, FadeSeconds));
            }
            // Keeps the base close waiting even when there is no group to fade.
            closing.AppendInterval(FadeSeconds)
                .AppendCallback([self, result] {
                    if (self) {
                        // Named by its class to get past this override, which would turn the call
                        // back as already closing.
                        self->UIScreen::Close(result);
                    }
                })
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(self.Get());
        });
}

void MineMiniGameScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // With input off, a press is suppressed instead of closing; the same goes for a screen without
    // a canvas group.
    if (_canvasGroup && _canvasGroup->Interactable() && !IsClosing()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void MineMiniGameScreen::OnDestroy() {
    // A screen destroyed before its close gives the header back too.
    SetHudHeaderOnTop(false, Engine::Ref<MineMiniGameScreen>::From(this));
    _subscriptions.clear();
    // The tweens carry the screen's bare pointer as their id, so they are ended before the object
    // goes.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameScreen)
ENGINE_COMPONENT_TYPE(MineMiniGameScreen)

}  // namespace Game
