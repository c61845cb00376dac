#pragma once

// A timer view that fills an image by the countdown's progress: full when all the time is left,
// or the other way round when inverted.

#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/timer_view.h"

namespace Loomwork::Timer {

class ImageTimerView final : public TimerView {
public:
    const Engine::Ref<Engine::UI::Image>& Image() const { return _image; }

    void SetImage(Engine::Ref<Engine::UI::Image> image) { _image = std::move(image); }

    bool IsInverted() const { return _isInverted; }

    void SetIsInverted(bool value) { _isInverted = value; }

protected:
    void UpdateView(Runtime::TimeSpan timeLeft, float normalizedValue) override;

private:
    Engine::Ref<Engine::UI::Image> _image;
    bool _isInverted = false;
};

RUNTIME_TYPE_NAME(ImageTimerView, "Loomwork.Timer.ImageTimerView")

}  // namespace Loomwork::Timer
