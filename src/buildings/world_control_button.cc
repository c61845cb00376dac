/*
 * Moves world control buttons over their world point and runs their pop-in and shrink as tweens
 * tagged with the button. Both motions begin by killing that tag, so the latest request wins over
 * one still running. The announcement event is one object shared by all buttons of the process.
 */
#include "buildings/world_control_button.h"

#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/process_resets.h"
#include "player/player_services.h"

namespace Game {

// The event outlives a process reset because it is a static, so its listeners are cleared here;
// otherwise they would be called after their world is gone.
RUNTIME_PROCESS_RESET(Game, [] { WorldControlButtonShown().Clear(); });

Runtime::Event<Engine::SceneObject&, Engine::SceneObject*>& WorldControlButtonShown() {
    static Runtime::Event<Engine::SceneObject&, Engine::SceneObject*> shown;
    return shown;
}

void PlaceOverWorldPoint(Engine::UI::CanvasGroup& root, const Engine::Vector3& position) {
    // A root without a RectTransform is left where it is.
    if (auto rect = root.SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        PlayerServices::Current().PlaceWorldToRectPoint(*rect, position);
    }
}

namespace WorldControlButtonMotion {

void PlayShow(Engine::UI::CanvasGroup* root, const Engine::TweenId& button, float showTime,
              bool unscaled) {
    // Comes before the root check, so an old tween is stopped even when there is nothing to
    // animate.
    Engine::Tweens::Kill(button);
    if (root == nullptr) {
        return;
    }
    root->Transform().SetLocalScale({0, 0, 0});
    root->SetAlpha(0);
    Engine::Tweens::Sequence()
        .AppendInterval(showTime)
        .Append(Engine::TransformTweens::Scale(root->Transform(), 1.0f, showTime)
                    .SetEase(Engine::Ease::OutBack))
        .Join(Engine::UI::UiTweens::Fade(*root, 1, showTime).SetEase(Engine::Ease::OutBack))
        .SetTimeMode(unscaled ? Engine::TimeMode::Unscaled : Engine::TimeMode::Scaled)
        .SetId(button);
}

void PlayHide(Engine::UI::CanvasGroup* root, const Engine::TweenId& button, float showTime,
              std::function<void()> callback) {
    Engine::Tweens::Kill(button);
    if (root == nullptr) {
        // With no tween to wait for, the callback runs at once, so HideAndDestroy still returns
        // the button to its factory.
        if (callback) {
            callback();
        }
        return;
    }
    auto sequence =
        Engine::Tweens::Sequence()
            .Append(Engine::TransformTweens::Scale(root->Transform(), 0.0f, showTime)
                        .SetEase(Engine::Ease::InBack))
            .Join(Engine::UI::UiTweens::Fade(*root, 0, showTime).SetEase(Engine::Ease::InBack))
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(button);
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
}

}  // namespace WorldControlButtonMotion

template class BasicWorldControlButton<FactoryProduct>;

}  // namespace Game
