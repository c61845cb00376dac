/*
 * Plays a panel's opening and closing as up to three tweens that run side by side: the shade's
 * fade, the group's fade and the back panel's scale. Any of the three parts may be null and is
 * then left out. All the tweens carry the caller's id, so the caller can stop them together. The
 * scale tween alone reports the end, and without a back panel the callback runs before the
 * function returns.
 */
#include "meta_screens/settings/panel_tweens.h"

#include <utility>

#include "platform/engine/color.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

void AnimatePanelIn(const Engine::TweenId& id, const Engine::Ref<Engine::UI::Image>& shade,
                    const Engine::Ref<Engine::UI::CanvasGroup>& group,
                    const Engine::Ref<Engine::UI::RectTransform>& backPanel,
                    std::function<void()> shown) {
    if (shade) {
        // The alpha is read before it is cleared, because it is the fade's target: a shade at 0.6
        // goes to 0 and back to 0.6. The shade must therefore be at its full alpha when this is
        // called.
        const float alpha = shade->Color().a;
        Engine::Color color = shade->Color();
        color.a = 0;
        shade->SetColor(color);
        Engine::UI::UiTweens::Fade(*shade, alpha, kPanelTweenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (group) {
        group->SetAlpha(0);
        Engine::UI::UiTweens::Fade(*group, 1, kPanelTweenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (!backPanel) {
        shown();
        return;
    }
    backPanel->Transform().SetLocalScale({0, 0, 0});
    Engine::TransformTweens::Scale(backPanel->Transform(), 1.0f, kPanelTweenSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete(std::move(shown));
}

void AnimatePanelOut(const Engine::TweenId& id, const Engine::Ref<Engine::UI::Image>& shade,
                     const Engine::Ref<Engine::UI::CanvasGroup>& group,
                     const Engine::Ref<Engine::UI::RectTransform>& backPanel,
                     std::function<void()> done) {
    // Stops an opening that is still running under the same id, which would otherwise pull the
    // same values the other way. The closing tweens then start from wherever the parts stand.
    Engine::Tweens::Kill(id);
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, 0, kPanelTweenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (group) {
        Engine::UI::UiTweens::Fade(*group, 0, kPanelTweenSeconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    // Here `done` runs while the fades above have only just started.
    if (!backPanel) {
        done();
        return;
    }
    Engine::TransformTweens::Scale(backPanel->Transform(), 0.0f, kPanelTweenSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete(std::move(done));
}

}  // namespace Game
