#pragma once

// Tweens of UI components. Each targets its component (Tweens::KillTarget), keeps the
// component's memory valid while it runs and dies, without completing, with the component.

#include "platform/engine/color.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"

namespace Engine::UI {

class UiTweens {
public:
    UiTweens() = delete;

    static Tween Fade(CanvasGroup& group, float endValue, float duration);

    // The alpha of the graphic's colour.
    static Tween Fade(Graphic& graphic, float endValue, float duration);

    static Tween ToColor(Graphic& graphic, Engine::Color endValue, float duration);

    static Tween FillAmount(Image& image, float endValue, float duration);

    static Tween AnchoredPosition(RectTransform& rect, Vector2 endValue, float duration);
};

}  // namespace Engine::UI
