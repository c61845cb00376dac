#pragma once

// The game HUD's full-screen curtain over island changes: it fades in, in one of its view
// styles, and fades out again, on unscaled time, so it works while the game is paused. Showing
// while visible and hiding while hidden complete at once. The curtain's progress bar, loading
// indicator, error line and hint texts are the HUD widgets' to add; this is the curtain itself.

#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Game {

class SplashTransition : public Engine::Behaviour {
public:
    enum class ViewStyle {
        None = -1,
        Default = 0,
        Raid = 1,
        Clans = 2,
    };

    static constexpr float DefaultDuration = 0.2f;

    bool Visible() const { return _visible; }

    // The style shown last; a style that is not defined shows the default look with the warning
    // "Style '{0}' not defined".
    ViewStyle Style() const { return _style; }

    // After `preDelay` the curtain fades in over the fade duration (OutSine), then `postDelay`
    // passes and `callback` runs; at once when visible already.
    void Show(ViewStyle style, std::function<void()> callback, float preDelay, float postDelay);
    // After `preDelay` it fades out (InSine), then `postDelay` passes and `callback` runs; at
    // once when hidden already.
    void Hide(std::function<void()> callback, float preDelay, float postDelay);

    // Complete when the sequence ends; a cancellation ends the wait, not the curtain.
    Runtime::Task<> ShowAsync(ViewStyle style, float preDelay, float postDelay,
                              Runtime::CancellationToken cancellation);
    Runtime::Task<> HideAsync(float preDelay, float postDelay,
                              Runtime::CancellationToken cancellation);

    // Scene configuration: the group whose opacity is the curtain's.
    void SetRootCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> group) {
        _rootCanvasGroup = std::move(group);
    }

    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }

protected:
    // Starts hidden.
    void Awake() override;
    void OnDestroy() override;

private:
    void Run(Engine::Sequence sequence);

    float Fade() const { return _rootCanvasGroup ? _rootCanvasGroup->Alpha() : 0.0f; }

    void SetFade(float value);
    Runtime::Task<> Wait(Runtime::CancellationToken cancellation);

    Engine::Ref<Engine::UI::CanvasGroup> _rootCanvasGroup;
    float _fadeDuration = 0.5f;
    bool _visible = false;
    ViewStyle _style = ViewStyle::Default;
    Engine::Sequence _sequence;
};

RUNTIME_TYPE_NAME(SplashTransition, "Sunmeadow.SplashTransition")

}  // namespace Game
