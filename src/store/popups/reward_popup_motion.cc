/*
 * Plays a reward popup's entrance and exit and holds the button listeners in between. Enter
 * subscribes the listeners once the window stands, and Leave drops them before hiding it. Parts
 * that are null are skipped. Nothing clears _leaving, so one object serves one opening.
 */
#include "store/popups/reward_popup_motion.h"

#include <utility>

#include "hud/ui_animation_extensions.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

void RewardPopupMotion::SetInteractable(const RewardPopupParts& parts, bool interactable) {
    if (parts.rootContent) {
        parts.rootContent->SetInteractable(interactable);
    }
    if (parts.getButton) {
        parts.getButton->SetInteractable(interactable);
    }
    if (parts.touchBlocker) {
        parts.touchBlocker->SetInteractable(interactable);
    }
}

void RewardPopupMotion::Enter(const RewardPopupParts& parts, Engine::Ref<Engine::Object> owner,
                              const Engine::TweenId& id, std::function<void()> close) {
    SetInteractable(parts, false);
    if (parts.shade) {
        Engine::Color color = parts.shade->Color();
        color.a = 0;
        parts.shade->SetColor(color);
        // Unscaled time keeps the fade running when game time is slowed or paused; the id lets the
        // owner kill it.
        Engine::UI::UiTweens::Fade(*parts.shade, ShadeAlpha, Seconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    auto ready = [this, parts, owner = std::move(owner), close = std::move(close)] {
        // The owner is tested first: the lambda holds a bare this, so _leaving may be read only
        // while the owner that contains it lives.
        if (!owner || _leaving) {
            return;
        }
        SetInteractable(parts, true);
        if (parts.getButton) {
            _get = parts.getButton->OnClick.Subscribe(close);
        }
        if (parts.touchBlocker) {
            _shadeTap = parts.touchBlocker->OnClick.Subscribe(close);
        }
    };
    // With no window to animate, input opens at once.
    if (!parts.rootContent) {
        ready();
        return;
    }
    parts.rootContent->SetAlpha(0);
    parts.rootContent->Transform().SetLocalScale({0, 0, 0});
    UIAnimationExtensions::ShowCanvasGroup(*parts.rootContent, 0, Seconds)
        .OnComplete(std::move(ready));
}

bool RewardPopupMotion::IsInteractable(const RewardPopupParts& parts) const {
    return !_leaving && (!parts.rootContent || parts.rootContent->Interactable());
}

void RewardPopupMotion::Leave(const RewardPopupParts& parts, std::function<void()> gone) {
    if (_leaving) {
        return;
    }
    // Set before anything else, so a repeated call cannot run gone twice.
    _leaving = true;
    SetInteractable(parts, false);
    _get.Reset();
    _shadeTap.Reset();
    if (!parts.rootContent) {
        gone();
        return;
    }
    UIAnimationExtensions::HideCanvasGroup(*parts.rootContent, 0, Seconds)
        .OnComplete(std::move(gone));
}

}  // namespace Game
