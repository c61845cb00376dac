/*
 * Shows the items of a quick skip beside the live timer and returns the player's yes or no.
 * Nothing is charged here. Input stays off until the opening animation ends, and every way of
 * closing goes through Close, which plays the closing animation before the base class receives the
 * result.
 */
#include "buildings/skip_time_quick_screen.h"

#include "buildings/buildings_services.h"
#include "buildings/skip_screen_animation.h"
#include "buildings/skip_time_widgets.h"
#include "platform/engine/tween/tweens.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

void SkipTimeQuickScreen::OnLoaded(const Parameters& parameters) {
    _screenPrameters = parameters.ScreenParameters;
    for (const auto& [type, count] : parameters.ResourcesForQuickSkip) {
        // A type for which no indicator can be created is simply not shown.
        if (auto indicator = SkipTimeScreenResourceIndicator::Create(type)) {
            indicator->SetCount(count);
        }
    }
    for (const auto& button : {_views.closeButton, _views.touchBlocker}) {
        if (button) {
            _clicks.push_back(button->OnClick.Subscribe([this] { Close(false); }));
        }
    }
    if (_views.skipButton) {
        _clicks.push_back(_views.skipButton->OnClick.Subscribe([this] { Close(true); }));
    }
    SkipScreenAnimation::Prepare(_views.canvasGroup, _views.shade);
    UIScreen::OnLoaded(parameters);
    SetInteractable(false);
    // The callback holds a reference that it tests, as the screen may be gone or closing when the
    // animation ends; it must not switch input back on then.
    SkipScreenAnimation::Open(_views.canvasGroup, _views.shade, this,
                              [self = Engine::Ref<SkipTimeQuickScreen>::From(this)] {
                                  if (self && !self->IsClosing()) {
                                      self->SetInteractable(true);
                                  }
                              });
}

void SkipTimeQuickScreen::Update() {
    if (!_screenPrameters || IsClosing()) {
        return;
    }
    const float progress = _screenPrameters->GetProgress();
    if (_views.progressBar) {
        _views.progressBar->SetFillAmount(progress);
    }
    if (_views.progressBarTimer) {
        float period = 0;
        _views.progressBarTimer->SetText(Loomwork::Timer::TimerFormatter::ToTimerFullFormat(
            _screenPrameters->GetTimeLeft(), period));
    }
    // Only the end closes it: a timer that has just started reads 0 and is still worth skipping.
    if (progress >= 1) {
        Close(false);
    }
}

void SkipTimeQuickScreen::Close(const bool& result) {
    // BeginClosing lets only the first close through, so a skip press and a timer end cannot both
    // answer.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    BuildingsServices::Current().HideTutorial();
    // Stops the opening animation before the closing one starts on the same panel, since both are
    // tagged with this screen.
    Engine::Tweens::Kill(this);
    ClosingStarted();
    SkipScreenAnimation::Close(_views.canvasGroup, _views.shade, this,
                               [self = Engine::Ref<SkipTimeQuickScreen>::From(this), result] {
                                   if (self) {
                                       // The qualified call reaches the base class; a plain Close
                                       // would come back to this override and stop at its guard.
                                       self->UIScreen::Close(result);
                                   }
                               });
}

void SkipTimeQuickScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (Interactable()) {
        Close(false);
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

}  // namespace Game
