#include "buildings/upgrade_home_screen.h"

#include <functional>
#include <utility>

#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;

// The shade to `shadeAlpha` and the panel to `alpha` and scale `alpha` over `seconds`, on
// unscaled time and tagged with `screen`; `then` when the panel's scale ends (at once without a
// panel).
void Animate(const Engine::Ref<Engine::UI::Image>& shade,
             const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
             float shadeAlpha, float alpha, float seconds, Engine::Ease fadeEase,
             Engine::Ease scaleEase, std::function<void()> then) {
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, shadeAlpha, seconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(screen);
    }
    if (!panel) {
        then();
        return;
    }
    Engine::UI::UiTweens::Fade(*panel, alpha, seconds)
        .SetEase(fadeEase)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen);
    Engine::TransformTweens::Scale(panel->Transform(), alpha, seconds)
        .SetEase(scaleEase)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen)
        .OnComplete(std::move(then));
}

}  // namespace

void UpgradeHomeScreen::Awake() {
    if (_closeButton) {
        _closeButton->OnClick.Add([this] { Close(); });
    }
}

void UpgradeHomeScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    SetInteractable(false);
    if (_shade) {
        Engine::Color color = _shade->Color();
        color.a = 0;
        _shade->SetColor(color);
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        _canvasGroup->Transform().SetLocalScale({0, 0, 0});
    }
    Animate(_shade, _canvasGroup, this, ShadeAlpha, 1, kOpenSeconds, Engine::Ease::OutQuad,
            Engine::Ease::OutBack, [self = Engine::Ref<UpgradeHomeScreen>::From(this)] {
                if (self && !self->_closing) {
                    if (self->_canvasGroup) {
                        self->_canvasGroup->SetInteractable(true);
                    }
                    self->SetInteractable(true);
                }
            });
}

void UpgradeHomeScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (_closing || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    _closing = true;
    SetInteractable(false);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    Engine::Tweens::Kill(this);
    ClosingStarted();
    Animate(_shade, _canvasGroup, this, 0, 0, kCloseSeconds, Engine::Ease::OutExpo,
            Engine::Ease::OutQuad, [self = Engine::Ref<UpgradeHomeScreen>::From(this), result] {
                if (self) {
                    self->UIScreen::Close(result);
                }
            });
}

void UpgradeHomeScreen::OnTicketAdUseCompleted(bool, bool isWatched) {
    if (isWatched) {
        Close();
    }
}

void UpgradeHomeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

}  // namespace Game
