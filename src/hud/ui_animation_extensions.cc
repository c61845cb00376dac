#include "hud/ui_animation_extensions.h"

#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

namespace {

constexpr float kScaleSeconds = 0.2f;

void Move(Engine::UI::CanvasGroup& group, float target, float delay, float time, bool animated,
          bool onlyAlpha) {
    Engine::Tweens::Kill(&group);
    Engine::UI::UiTweens::Fade(group, target, animated ? time : 0)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&group);
    if (!onlyAlpha) {
        Engine::TransformTweens::Scale(group.Transform(), target, animated ? kScaleSeconds : 0)
            .SetDelay(delay)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(&group);
    }
}

}  // namespace

void UIAnimationExtensions::ShowCanvasGroup(Engine::UI::CanvasGroup& group, float delay, float time,
                                            bool animated, bool onlyAlpha) {
    Move(group, 1, delay, time, animated, onlyAlpha);
}

void UIAnimationExtensions::HideCanvasGroup(Engine::UI::CanvasGroup& group, float delay, float time,
                                            bool animated, bool onlyAlpha) {
    Move(group, 0, delay, time, animated, onlyAlpha);
}

}  // namespace Game
