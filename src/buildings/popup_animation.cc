#include "buildings/popup_animation.h"

#include <utility>

#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

void AnimatePopup(const Engine::Ref<Engine::UI::Image>& shade,
                  const Engine::Ref<Engine::UI::CanvasGroup>& panel, const Engine::TweenId& screen,
                  float shadeAlpha, float alpha, float seconds, Engine::Ease fadeEase,
                  Engine::Ease scaleEase, std::function<void()> then) {
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, shadeAlpha, seconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(screen);
    }
    if (!panel) {
        if (then) {
            then();
        }
        return;
    }
    Engine::UI::UiTweens::Fade(*panel, alpha, seconds)
        .SetEase(fadeEase)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen);
    Engine::TransformTweens::Scale(panel->Transform(), alpha, seconds)
        .SetEase(scaleEase)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen)
        .OnComplete(std::move(then));
}

std::function<void()> InteractableWhenPopped(Engine::Ref<Engine::Object> screen,
                                             Engine::Ref<Engine::UI::CanvasGroup> panel,
                                             std::function<void()> then) {
    return [screen = std::move(screen), panel = std::move(panel), then = std::move(then)] {
        if (!screen) {
            return;
        }
        if (panel) {
            panel->SetInteractable(true);
        }
        if (then) {
            then();
        }
    };
}

void HidePopup(const Engine::Ref<Engine::UI::Image>& shade,
               const Engine::Ref<Engine::UI::CanvasGroup>& panel) {
    if (shade) {
        Engine::Color color = shade->Color();
        color.a = 0;
        shade->SetColor(color);
    }
    if (panel) {
        panel->SetAlpha(0);
        panel->Transform().SetLocalScale({0, 0, 0});
    }
}

}  // namespace Game
