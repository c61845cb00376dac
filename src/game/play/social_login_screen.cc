/*
 * Plays the opening and closing animations of the sign-in screen and keeps its input off until the
 * opening has ended. The fades and the scale carry the screen as tween id, so closing can drop
 * those still running with one call and start its own. The overlay event and the close button both
 * lead to Close, which passes on to the base close when the back panel has scaled down, or at once
 * without that panel.
 */
#include "game/play/social_login_screen.h"

#include "game/play/game_manager_services.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

namespace {

template <class Tween>
Tween& Unscaled(Tween& tween, const Engine::TweenId& screen) {
    tween.SetTimeMode(Engine::TimeMode::Unscaled).SetId(screen);
    return tween;
}

}  // namespace

void SocialLoginScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    GameManagerServices& services = GameManagerServices::Current();
    if (services.AnyTutorialActive()) {
        // Remembered so that closing shows tutorials again only if this screen hid them.
        _tutorialVisible = true;
        services.SetTutorialsVisible(false);
    }
    UIScreen::OnLoaded(parameters);
    SetInteractable(false);
    if (_views.socialButton) {
        _views.socialButton->Init();
        _overlayClosed = _views.socialButton->OverlayClosed.Subscribe([this] { Close(nullptr); });
    }
    if (_views.closeButton) {
        _closeClicked = _views.closeButton->OnClick.Subscribe([this] { Close(nullptr); });
    }
    if (_views.shade) {
        Engine::Color color = _views.shade->Color();
        // The scene's own opacity is the fade's target: a shade set to 0.6 drops to 0 here and
        // fades back to 0.6, not to 1.
        const float opacity = color.a;
        color.a = 0;
        _views.shade->SetColor(color);
        auto fade = Engine::UI::UiTweens::Fade(*_views.shade, opacity, kAnimationSeconds);
        Unscaled(fade, this);
    }
    if (_views.rootGroup) {
        _views.rootGroup->SetAlpha(0);
        auto fade = Engine::UI::UiTweens::Fade(*_views.rootGroup, 1, kAnimationSeconds);
        Unscaled(fade, this);
    }
    // Holds a Ref instead of a bare this, because it may run from a tween's completion; a screen
    // that is already closing stays non-interactable.
    const auto interactable = [self = Engine::Ref<SocialLoginScreen>::From(this)] {
        if (self && !self->IsClosing()) {
            self->SetInteractable(true);
        }
    };
    if (!_views.back) {
        interactable();
        return;
    }
    _views.back->Transform().SetLocalScale({0, 0, 0});
    auto scale = Engine::TransformTweens::Scale(_views.back->Transform(), 1, kAnimationSeconds);
    Unscaled(scale, this).SetEase(Engine::Ease::OutBack).OnComplete(interactable);
}

void SocialLoginScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The state is tested first, so a call before the screen is Active returns without reaching
    // BeginClosing and a later call can still close it.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // Must come before the closing tweens, which take the same id and would be killed with the
    // opening ones.
    Engine::Tweens::Kill(this);
    ClosingStarted();
    if (_views.shade) {
        auto fade = Engine::UI::UiTweens::Fade(*_views.shade, 0, kAnimationSeconds);
        Unscaled(fade, this);
    }
    if (_views.rootGroup) {
        auto fade = Engine::UI::UiTweens::Fade(*_views.rootGroup, 0, kAnimationSeconds);
        Unscaled(fade, this).SetEase(Engine::Ease::OutExpo);
    }
    const auto close = [self = Engine::Ref<SocialLoginScreen>::From(this), result] {
        if (!self) {
            return;
        }
        if (self->_tutorialVisible) {
            GameManagerServices::Current().SetTutorialsVisible(true);
        }
        self->UIScreen::Close(result);
    };
    if (!_views.back) {
        close();
        return;
    }
    auto scale = Engine::TransformTweens::Scale(_views.back->Transform(), 0, kAnimationSeconds);
    Unscaled(scale, this).OnComplete(close);
}

void SocialLoginScreen::OnDestroy() {
    _overlayClosed.Reset();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

}  // namespace Game
