#pragma once

// The HUD's shared show and hide of a UI group: after a delay (real time) the group's opacity,
// and unless only the opacity is asked for its scale, move to shown or hidden, animated or at once.

#include "platform/engine/ui/canvas_group.h"

namespace Game {

class UIAnimationExtensions {
public:
    UIAnimationExtensions() = delete;

    // Stops the group's running show or hide first. Animated: scale to 1 over 0.2 s and opacity
    // to 1 over `time`; otherwise both at once, once `delay` has passed.
    static void ShowCanvasGroup(Engine::UI::CanvasGroup& group, float delay, float time,
                                bool animated, bool onlyAlpha);
    // The same towards scale 0 and opacity 0.
    static void HideCanvasGroup(Engine::UI::CanvasGroup& group, float delay, float time,
                                bool animated, bool onlyAlpha);
};

}  // namespace Game
