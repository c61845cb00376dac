#pragma once

// The HUD's shared show, hide and bounce tweens.
//
// The canvas-group show and hide first stop whatever runs on the group (by id or target), then
// play one sequence with the group as id on real time, so they keep running while the game is
// paused: after `delay`, the scale (unless only the opacity is asked for) and the opacity move
// together, animated or at once. A show's scale always takes 0.2 s whatever `time`; a hide's
// scale takes `time`. Because everything carries the group's id, a hide cancels a show whose
// delay has not passed yet. The bounces run on game time and kill nothing.

#include <functional>

#include "platform/engine/tween/sequence.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {
class CanvasGroup;
class Graphic;
}  // namespace Engine::UI

namespace Game {

class UIAnimationExtensions {
public:
    UIAnimationExtensions() = delete;

    // One sequence (id and target the transform), repeated `times` times, at least once: wait
    // `delay`, scale to `maxScale` over `time` (OutQuad), to `minScale` over `time` (InQuad),
    // to 1 over half of `time` (OutQuad), then `callBack`. So the callback runs once a repetition.
    static Engine::Sequence LightBounce(Engine::Transform& transform, int times, float maxScale,
                                        float minScale, float delay = 0, float time = 0.15f,
                                        std::function<void()> callBack = {});

    // Scale to 1 over 0.2 s and opacity to 1 over `time`, both OutBack.
    static Engine::Sequence ShowCanvasGroup(Engine::UI::CanvasGroup& group, float delay = 0,
                                            float time = 0.2f, bool animated = true,
                                            bool onlyAlpha = false);
    // Scale and opacity to 0 over `time`, both InBack.
    static Engine::Sequence HideCanvasGroup(Engine::UI::CanvasGroup& group, float delay = 0,
                                            float time = 0.2f, bool animated = true,
                                            bool onlyAlpha = false);
    // A show that bounces in instead: kills nothing and waits `delay` on game time, then fades
    // in over `time` × 2 (real time, OutBack) while a LightBounce to `maxScale` and `minScale`
    // starts, which waits `delay` once more before it moves.
    static Engine::Sequence ShowCanvasGroupBounced(Engine::UI::CanvasGroup& group, float maxScale,
                                                   float minScale, float delay = 0,
                                                   float time = 0.2f, bool animated = true);

    // The graphic's opacity (id the graphic) and its transform's scale, on real time; not
    // animated, the opacity lands at the next tween update and the scale at once.
    static void ShowText(Engine::UI::Graphic& text, float time = 0.2f, bool animated = true);
    static void HideText(Engine::UI::Graphic& text, float time = 0.2f, bool animated = true);
    // Scale to 1 (OutBack) or to 0 (InBack) over `time`, id the transform, on real time.
    static void ShowTransform(Engine::Transform& transform, float time = 0.2f);
    static void HideTransform(Engine::Transform& transform, float time = 0.2f);
};

}  // namespace Game
