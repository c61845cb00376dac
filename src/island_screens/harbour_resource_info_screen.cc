/*
 * Runs a popup panel that fades in, takes one closing tap and fades out before the base screen
 * closes. Loading wires the buttons and keeps input off until the show time has passed. The close
 * button, touch blocker, search button and back button then all lead to Close, which turns input
 * off again and hands its result to the base class after a delay. The _interactive flag links
 * these stages: while it is false, Close does nothing.
 */
#include "island_screens/harbour_resource_info_screen.h"

#include <utility>

#include "hud/ui_animation_extensions.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

constexpr float kHarbourShowSeconds = 0.2f;
constexpr float kHarbourCloseSeconds = 0.3f;

}  // namespace

void HarbourResourceInfoScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] { Close(); }));
    }
    if (_searchButton) {
        _subscriptions.push_back(_searchButton->OnClick.Subscribe([this] { Search(); }));
    }
    UIScreen::OnLoaded(parameters);
    SetInteraction(false);
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        _canvasGroup->Transform().SetLocalScale({0, 0, 0});
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, 0, kHarbourShowSeconds, true, false);
    }
    // Input comes on once the 0.2 s show time is over. The callback checks the reference because
    // the screen may be gone by then, and IsClosing so that a close already begun isn't made
    // tappable again.
    Engine::Tweens::Sequence()
        .AppendInterval(kHarbourShowSeconds)
        .AppendCallback([self = Engine::Ref<HarbourResourceInfoScreen>::From(this)] {
            if (self && !self->IsClosing()) {
                self->SetInteraction(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void HarbourResourceInfoScreen::SetInteraction(bool enabled) {
    _interactive = enabled;
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(enabled);
    }
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(enabled);
    }
}

// Closes like the other buttons, but with a result whose FocusOn is true for whoever opened the
// screen.
void HarbourResourceInfoScreen::Search() {
    Close(std::make_shared<const HarbourResourceInfoScreenResult>(
        HarbourResourceInfoScreenResult{.FocusOn = true}));
}

// BeginClosing is tested last, so a tap refused by the earlier checks never starts a close.
void HarbourResourceInfoScreen::Close(const Result& result) {
    // Taps before the panel stands, and any after the first close, change nothing.
    if (!_interactive || State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    SetInteraction(false);
    ClosingStarted();
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup, 0, kHarbourShowSeconds, true, false);
    }
    // The hide gets 0.2 s and the real close comes at 0.3 s, leaving 0.1 s after the animation.
    Engine::Tweens::Sequence()
        .AppendInterval(kHarbourCloseSeconds)
        .AppendCallback([self = Engine::Ref<HarbourResourceInfoScreen>::From(this), result] {
            // The qualified call reaches the base Close; this class's own would return early, as
            // _interactive is already false.
            if (self) {
                self->UIScreen::Close(result);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void HarbourResourceInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (_interactive && !IsClosing()) {
        Close();
    } else {
        // While the panel is opening or closing, the press is suppressed instead of starting a
        // close.
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void HarbourResourceInfoScreen::OnDestroy() {
    // The click handlers capture a raw this, so they are dropped before the base teardown.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(HarbourResourceInfoScreen)

void RegisterHarbourResourceInfoScreenComponentTypes() {
    Engine::ComponentTypes::Register<HarbourResourceInfoScreen>();
}

}  // namespace Game
