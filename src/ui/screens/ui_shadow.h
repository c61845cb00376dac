#pragma once

// The transit shadow: a full-screen cover that screens fade in before their scene loads and out
// once it has. Its image's own copy of its material carries "_Fade" (0 shows nothing, 1 covers);
// both fades run on unscaled time. A new Show or Hide stops the sequence still running, so the
// last request decides what the cover ends as. The canvas group (Enable) hides or shows the whole
// shadow, also in the middle of a fade.

#include <functional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

class UIShadow : public Engine::Behaviour {
public:
    // The id of the material property "_Fade".
    static int Fade();

    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }

    void SetShadow(Engine::Ref<Engine::UI::Image> shadow) { _shadow = std::move(shadow); }

    void SetCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> group) {
        _canvasGroup = std::move(group);
    }

    // After `preDelay` the image is enabled and fades in over the fade duration (sine out);
    // `callback` (may be empty) runs `postDelay` later.
    void Show(std::function<void()> callback, float preDelay, float postDelay);

    // Covers at once, then after `preDelay` fades out over 0.55 s (sine in); `postDelay` later
    // the image is disabled and `callback` runs.
    void Hide(std::function<void()> callback, float preDelay, float postDelay);

    // The canvas group's alpha to 1 or 0, when there is a canvas group.
    void Enable(bool enable);

    // The shadow's "_Fade" now.
    float FadeValue() const;

    template <class Self = UIShadow>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fadeDuration", &Self::_fadeDuration),
                          Field("_shadow", &Self::_shadow),
                          Field("_canvasGroup", &Self::_canvasGroup)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetFadeValue(float value);
    void Restart(Engine::Sequence sequence);

    float _fadeDuration = 0.5f;
    Engine::Ref<Engine::UI::Image> _shadow;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Sequence _sequence;
};

RUNTIME_TYPE_NAME(UIShadow, "Loomwork.UI.UIShadow")

class UiShadow final : public UIShadow {};

RUNTIME_TYPE_NAME(UiShadow, "Loomwork.UI.UiShadow")

}  // namespace Loomwork::UI
