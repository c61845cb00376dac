/*
 * Starts the opening tweens of a themed store pop-up and reports when its content has finished
 * growing.
 */
#include "offers/themed_store_screens/themed_store_popup_motion.h"

#include <utility>

#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

void ShowThemedStorePopup(const void* owner, const Engine::Ref<Engine::UI::Image>& shade,
                          const Engine::Ref<Engine::UI::CanvasGroup>& content,
                          std::function<void()> shown) {
    constexpr float kSeconds = 0.2f;
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, 0.8f, kSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(owner);
    }
    if (!content) {
        // Called directly, so `shown` must hold a function.
        shown();
        return;
    }
    // Only end values are given; the caller sets the alpha and scale from which the content
    // starts.
    Engine::UI::UiTweens::Fade(*content, 1, kSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(owner);
    // OutBack carries the scale a little past 1 before it settles. `shown` hangs on this tween
    // alone, so the fades do not call it too.
    Engine::TransformTweens::Scale(content->Transform(), 1, kSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(owner)
        .OnComplete(std::move(shown));
}

}  // namespace Game
