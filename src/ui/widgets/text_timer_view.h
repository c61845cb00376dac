#pragma once

// Timer views that write the countdown as text in their format: TextTimerView on a rich-text
// label (Standard by default), LegacyTextTimerView on a plain text (Short by default). Each
// update hands the format's period back to a running controller, unless
// `_doNotControlUpdatePeriod` is on; with several views on one controller the last one to update
// sets the period (two formats of different periods make it tick every frame). A culture change
// makes the controller tick at once, so the text is rewritten in the new language.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/timer_format.h"
#include "ui/widgets/timer_view.h"

namespace Loomwork::Timer {

template <class TText>
class TextTimerViewBase : public TimerView {
public:
    TimerFormat Format() const { return _format; }

    void SetFormat(TimerFormat format) { _format = format; }

    const Engine::Ref<TText>& TimerText() const { return _timerText; }

    void SetTimerText(Engine::Ref<TText> text) { _timerText = std::move(text); }

    bool DoNotControlUpdatePeriod() const { return _doNotControlUpdatePeriod; }

    void SetDoNotControlUpdatePeriod(bool value) { _doNotControlUpdatePeriod = value; }

    // The text is set on the template; the format is each kind's default.
    template <class Self = TextTimerViewBase>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_timerText", &Self::_timerText)};
    }

protected:
    explicit TextTimerViewBase(TimerFormat defaultFormat) : _format(defaultFormat) {}

    void Awake() override;
    void OnDestroy() override;
    void UpdateView(Runtime::TimeSpan timeLeft, float normalizedValue) override;

private:
    void Unsubscribe();

    Engine::Ref<TText> _timerText;
    TimerFormat _format;
    bool _doNotControlUpdatePeriod = false;
    std::shared_ptr<Localization::LocalizationService> _service;  // subscribed to, while loaded
    Runtime::ScopedSubscription _cultureSubscription;
};

class TextTimerView final : public TextTimerViewBase<Engine::UI::RichTextLabel> {
public:
    TextTimerView() : TextTimerViewBase(TimerFormat::Standard) {}
};

class LegacyTextTimerView final : public TextTimerViewBase<Engine::UI::UIText> {
public:
    LegacyTextTimerView() : TextTimerViewBase(TimerFormat::Short) {}
};

RUNTIME_TYPE_NAME(TextTimerView, "Loomwork.Timer.TextTimerView")
RUNTIME_TYPE_NAME(LegacyTextTimerView, "Loomwork.Timer.LegacyTextTimerView")

}  // namespace Loomwork::Timer
