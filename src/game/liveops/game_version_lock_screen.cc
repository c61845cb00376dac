/*
 * Wraps the base screen's OnLoaded and Close in the opening and closing animations. Awake stores
 * the shade's authored alpha before OnLoaded sets it to zero, and the tweens carry the screen as
 * their id so that Close can stop the opening ones. A part that is not set just skips its step.
 */
#include "game/liveops/game_version_lock_screen.h"

#include <utility>

#include "liveops/app_review/app_review_service.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "ui/screens/back_button_handler.h"
#include "ui/tweening/tweening_extensions.h"

namespace Game {

void GameVersionLockScreen::Awake() {
    if (_shade) {
        _shadeAlpha = _shade->Color().a;
    }
    if (_goToStore) {
        _storeClicked = _goToStore->OnClick.Subscribe(
            [] { Loomwork::AppReviewService::Instance()->OpenApplicationPage(); });
    }
}

void GameVersionLockScreen::OnLoaded(const Input& input) {
    SetOrder(input.SortingOrder);
    SetPlaneDistance(input.PlaneDistance);
    if (_messageText) {
        _messageText->SetKey(kMessageKey);
        // The version is captured by copy because the formatter can run after the input is gone.
        // With 1.4.0, the text "Version {0} is out." becomes "Version 1.4.0 is out."
        _messageText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [version = input.ActualGameVersion](const Runtime::CulturePtr&,
                                                const std::string& text) {
                return Runtime::Format(text, version);
            }));
    }
    if (_storeButtonText) {
        _storeButtonText->SetKey(kStoreButtonKey);
    }
    if (_shade) {
        Engine::Color color = _shade->Color();
        color.a = 0;
        _shade->SetColor(color);
        Engine::UI::UiTweens::Fade(*_shade, _shadeAlpha, kShadeFadeInSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_canvasGroup) {
        auto [alpha, bounce] =
            Loomwork::TweeningExtensions::DOShowBounce(*_canvasGroup, kBounceSeconds, 1.1f, 0);
        alpha.SetId(this);
        bounce.SetId(this);
    }
    UIScreen::OnLoaded(input);
}

void GameVersionLockScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // A refusal ends the call here, so a repeated Close neither restarts the tweens nor runs the
    // base close twice.
    if (!BeginClosing()) {
        return;
    }
    ClosingStarted();
    // The opening tweens must stop first: in a close during the first 0.24 s, the fade in and the
    // fade out would both drive the shade's alpha.
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        auto [alpha, scale] =
            Loomwork::TweeningExtensions::DOHideBounce(*_canvasGroup, kBounceSeconds, 1.1f, 0);
        alpha.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
        scale.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
    }
    // The fade completes up to 0.3 s later, when the screen may already be destroyed, so the
    // callback holds a checked reference and its own copy of the result.
    const auto baseClose = [self = Engine::Ref<GameVersionLockScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    // The end of the shade's fade triggers the base close; without a shade nothing would call it
    // later, so it runs at once.
    if (_shade) {
        Engine::UI::UiTweens::Fade(*_shade, 0, kShadeFadeOutSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete(baseClose);
    } else {
        baseClose();
    }
}

void GameVersionLockScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
}

RUNTIME_RECORD_CONVERSIONS(GameVersionLockScreen)

}  // namespace Game
