#pragma once

// A flash over a UI element: DoPlay drives a canvas group's opacity along the fade curve over a
// duration of game time, from invisible back to invisible, then calls back. A new play restarts
// the flash from nothing; starting the component hides the group unless a flash asked for before
// it started already plays; disabling it stops the flash where it is. The curve maps the played
// fraction (0 to 1) to opacity; its default rises to full at the middle and falls back; a play may
// bring a curve of its own.

#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIBaid final : public Engine::Behaviour {
public:
    // Restarts the flash over `duration` seconds, then `onComplete`. A component that cannot run
    // (its object inactive) shows nothing and calls back at once, so whoever waits goes on.
    void DoPlay(float duration, std::function<void()> onComplete = {});
    // The same flash shaped by `curve` in place of the fade curve, for this play only.
    void DoPlay(float duration, std::function<void()> onComplete, Engine::AnimationCurve curve);

    void SetCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> group) {
        _canvasGroup = std::move(group);
    }

    void SetFadeCurve(Engine::AnimationCurve curve) { _fadeCurve = std::move(curve); }

    template <class Self = UIBaid>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fadeCurve", &Self::_fadeCurve),
                          Field("_canvasGroup", &Self::_canvasGroup)};
    }

protected:
    void Start() override;

private:
    void Play(float duration, std::function<void()> onComplete,
              std::optional<Engine::AnimationCurve> curve);
    Engine::Routine FadeIn(float duration, std::function<void()> onComplete,
                           std::optional<Engine::AnimationCurve> curve);
    void SetAlpha(float alpha);

    Engine::AnimationCurve _fadeCurve{std::vector<Engine::Keyframe>{{0, 0}, {0.5f, 1}, {1, 0}}};
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::RoutineHandle _fx;
};

RUNTIME_TYPE_NAME(UIBaid, "Game.UIBaid");

// The conversions of UIBaid's fields compile once, in ui_baid.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIBaid);

}  // namespace Game
