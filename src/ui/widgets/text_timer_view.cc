/*
 * Turns each timer update into text and passes the refresh period that the format asks for back to
 * the controller. Awake subscribes to the localization service and keeps a shared pointer to it;
 * OnDestroy lets go of both before the base view's own teardown.
 */
#include "ui/widgets/text_timer_view.h"

#include "ui/widgets/timer_formatter.h"

namespace Loomwork::Timer {

using Localization::LocalizationService;

template <class TText>
void TextTimerViewBase<TText>::Awake() {
    _service = LocalizationService::SharedInstance();
    _cultureSubscription =
        _service->ChangedCurrentCulture().Subscribe([this] { UpdateTimerForce(); });
}

template <class TText>
void TextTimerViewBase<TText>::OnDestroy() {
    Unsubscribe();
    TimerView::OnDestroy();
}

template <class TText>
void TextTimerViewBase<TText>::Unsubscribe() {
    // A null service means that there is no subscription left to drop, so a repeated call does
    // nothing.
    if (_service != nullptr) {
        _cultureSubscription.Reset();
        _service.reset();
    }
}

template <class TText>
void TextTimerViewBase<TText>::UpdateView(Runtime::TimeSpan timeLeft, float /*normalizedValue*/) {
    if (!_timerText || !Enabled()) {
        return;
    }
    float updatePeriod = 0;
    std::string text = TimerFormatter::ToTimerString(timeLeft, _format, updatePeriod);
    std::shared_ptr<TimerController> controller = Controller();
    if (controller != nullptr && controller->IsRunning() && !_doNotControlUpdatePeriod) {
        controller->ChangeUpdatePeriod(updatePeriod);
    }
    _timerText->SetText(std::move(text));
}

// The template's bodies are in this source file, so a view on another text type needs its own line
// here to link.
template class TextTimerViewBase<Engine::UI::RichTextLabel>;
template class TextTimerViewBase<Engine::UI::UIText>;

}  // namespace Loomwork::Timer
