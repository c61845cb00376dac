#pragma once

// A pop-up's show and hide: PopupAnimationBase is what the event screens' pop-ups run as they
// open and close; BasicPopupAnimation fades the shade behind the body back to its colour while
// the body fades in and grows from 0 with an overshoot, and reverses it on the way out (the body
// and the shade's button stop taking input at once). 0.2 s of real time each way unless the scene
// sets another length, tagged with the animation so that a new one kills the old.

#include <functional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Sunmeadow {

class PopupAnimationBase : public Engine::Behaviour {
public:
    virtual void AnimateIn(std::function<void()> onComplete) = 0;
    virtual void AnimateOut(std::function<void()> onComplete) = 0;
};

class BasicPopupAnimation final : public PopupAnimationBase {
public:
    static constexpr float Duration = 0.2f;

    void AnimateIn(std::function<void()> onComplete) override;
    void AnimateOut(std::function<void()> onComplete) override;
    void KillTweens();

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> body, Engine::Ref<Engine::UI::Image> shade,
                  Engine::Ref<Engine::UI::Button> shadeButton) {
        _canvasGroup = std::move(body);
        _shade = std::move(shade);
        _btnShade = std::move(shadeButton);
    }

    template <class Self = BasicPopupAnimation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade), Field("_btnShade", &Self::_btnShade),
                          Field("_duration", &Self::_duration)};
    }

protected:
    void OnDestroy() override { KillTweens(); }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _btnShade;
    float _duration = Duration;
    // The shade's colour as the pop-up showed.
    Engine::Color _shadeColor;
};

RUNTIME_TYPE_NAME(PopupAnimationBase, "Sunmeadow.PopupAnimationBase")
RUNTIME_TYPE_NAME(BasicPopupAnimation, "Sunmeadow.BasicPopupAnimation")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BasicPopupAnimation);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BasicPopupAnimation);

}  // namespace Sunmeadow
