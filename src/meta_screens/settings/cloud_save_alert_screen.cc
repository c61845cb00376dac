/*
 * Shows a message with two version numbers and animates the screen in and out. OnLoaded fills the
 * text, wires the close button and starts the opening tweens; the close button and the back button
 * both lead to Close, which plays the reverse and only then lets the base class finish. The tweens
 * carry this screen as their id, so one Kill stops them before closing and on destruction.
 */
#include "meta_screens/settings/cloud_save_alert_screen.h"

#include "host/framework/build_info.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "ui/screens/back_button_handler.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void CloudSaveAlertScreen::OnLoaded(const CloudSaveAlertInput& input) {
    if (_message) {
        _message->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [remote = input.RemoteGameVersion](const Runtime::CulturePtr&,
                                               const std::string& text) {
                // A translation whose pattern does not parse shows as it is.
                try {
                    // The remote version is the pattern's first argument and the running build's
                    // version the second, so translations must keep that order.
                    return Runtime::Format(text, remote, Loomwork::BuildInfo::FormatedVersion());
                } catch (const Runtime::FormatException&) {
                    return text;
                }
            }));
    }
    if (_closeButton) {
        _close = _closeButton->OnClick.Subscribe([this] { Close(nullptr); });
    }
    if (_shade) {
        // The scene's alpha is the fade's target, so it has to be read before the colour is made
        // transparent.
        const float alpha = _shade->Color().a;
        _shade->SetColor(_shade->Color().WithAlpha(0));
        Engine::UI::UiTweens::Fade(*_shade, alpha, ShadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_root) {
        auto [fade, bounce] =
            Loomwork::TweeningExtensions::DOShowBounce(*_root, BounceSeconds, 1.1f);
        fade.SetId(this);
        bounce.SetId(this);
    }
    UIScreen::OnLoaded(input);
}

void CloudSaveAlertScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Suppressed before the check, so a press that arrives while the screen takes no input is
    // swallowed too.
    Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    if (Interactable()) {
        Close(nullptr);
    }
}

void CloudSaveAlertScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // A second close request, such as a double press, stops here, so the closing animation starts
    // only once.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    // Opening tweens still running would otherwise keep driving the same alpha and scale as the
    // closing ones.
    Engine::Tweens::Kill(this);
    if (_root) {
        auto [fade, scale] = Loomwork::TweeningExtensions::DOHideBounce(*_root, BounceSeconds);
        fade.SetId(this).SetTimeMode(Engine::TimeMode::Unscaled);
        scale.SetId(this).SetTimeMode(Engine::TimeMode::Unscaled);
    }
    // Runs after the fade, when the screen may be gone and the caller's result too, hence the
    // checked Ref and the copied result. The qualified call reaches the base class; a plain Close
    // would come back to the guard above.
    auto closed = [self = Engine::Ref<CloudSaveAlertScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    if (!_shade) {
        closed();
        return;
    }
    // Uses BounceSeconds, not ShadeSeconds, so the shade takes the same time as the window's hide
    // before the base close runs.
    Engine::UI::UiTweens::Fade(*_shade, 0, BounceSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(std::move(closed));
}

void CloudSaveAlertScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    _close.Reset();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(CloudSaveAlertScreen)
ENGINE_COMPONENT_TYPE(CloudSaveAlertScreen)

}  // namespace Game
