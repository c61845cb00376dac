/*
 * Fades a screen in when it loads and out when it closes. Closing has two stages: the Close
 * override starts the fade, and a timed callback hands the result to the base class once the fade
 * time is over.
 */
#include "meta_screens/task_cards/quest_card_tutorial_screen.h"

#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void QuestCardTutorialScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    UIScreen::OnLoaded(parameters);
    if (_canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, 0, kFadeSeconds);
    }
}

void QuestCardTutorialScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // Both checks come before the fade, so a call that fails either one starts no second fade or
    // callback.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup, 0, kFadeSeconds);
    }
    // Unscaled time lets the 0.2 seconds run out while game time is stopped. The callback checks
    // its reference because the screen may be destroyed before then, and copies result because the
    // parameter may not outlive this call.
    Engine::Tweens::Sequence()
        .AppendInterval(kFadeSeconds)
        .AppendCallback([self = Engine::Ref<QuestCardTutorialScreen>::From(this), result] {
            if (self) {
                // The qualified name picks the base method; a plain Close would enter this
                // override again.
                self->UIScreen::Close(result);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void QuestCardTutorialScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // During the fade the press is suppressed here and Close isn't called again.
    if (IsClosing()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

void QuestCardTutorialScreen::OnDestroy() {
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(QuestCardTutorialScreen)
ENGINE_COMPONENT_TYPE(QuestCardTutorialScreen)

}  // namespace Game
