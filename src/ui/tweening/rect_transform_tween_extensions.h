#pragma once

#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/engine/vector2.h"

namespace Loomwork {

class RectTransformTweenExtensions {
public:
    RectTransformTweenExtensions() = delete;

    // The anchored position from where it is to anchoredPosition. Id: the rectangle; scaled.
    static Engine::Tween DOMoveAnchoredPosition(Engine::UI::RectTransform& target,
                                                Engine::Vector2 anchoredPosition, float duration) {
        return Engine::UI::UiTweens::AnchoredPosition(target, anchoredPosition, duration)
            .SetId(&target);
    }
};

}  // namespace Loomwork
