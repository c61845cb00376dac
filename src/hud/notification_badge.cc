/*
 * Keeps two flags apart: _isActive, the wanted state, and _isShowed, which follows the last show
 * or hide. SetActive changes the first and picks one of the four show and hide methods, which
 * drive the canvas group and set the second. A SetActive call that changes the state therefore
 * raises the event twice, once from the method it picks and once itself. StartBouncing scales the
 * badge's own transform, but under the group's id.
 */
#include "hud/notification_badge.h"

#include <utility>

#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/tweening/tweening_extensions.h"

namespace Game {

namespace {

// Also counted into the bounce's wait in Show, so a longer fade moves the bounce back with it.
constexpr float kBadgeFadeSeconds = 0.2f;
constexpr float kBadgeDelaySeconds = 0.2f;

}  // namespace

void NotificationBadge::SetActive(bool active, bool animated) {
    if (active == _isActive) {
        return;
    }
    // Written before the show or hide, whose own event then finds IsVisible() already at its new
    // value.
    _isActive = active;
    if (active) {
        SceneObject()->SetActive(true);
        if (animated) {
            Show(kBadgeDelaySeconds, _isBouncing);
        } else {
            ShowImmediate(_isBouncing);
        }
    } else if (animated) {
        Hide([object = SceneObject()] {
            if (object) {
                object->SetActive(false);
            }
        });
    } else {
        HideImmediate();
        SceneObject()->SetActive(false);
    }
    OnBadgeStateChanged.Raise();
}

void NotificationBadge::Show(float delay, bool startBouncingAfter) {
    if (_canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, delay, kBadgeFadeSeconds, true,
                                               false);
        if (startBouncingAfter) {
            Engine::Sequence bounce = Engine::Tweens::Sequence();
            // From SetActive the wait is 0.2 + 0.2 = 0.4 s, so the bounce begins as the fade ends.
            bounce.AppendInterval(delay + kBadgeFadeSeconds)
                .AppendCallback([badge = Engine::Ref<NotificationBadge>::From(this)] {
                    if (badge) {
                        badge->StartBouncing();
                    }
                });
            // The group's id: every kill of the group's tweens also stops the bounce to come.
            bounce.SetTimeMode(Engine::TimeMode::Unscaled).SetId(&*_canvasGroup);
        }
    }
    // Set at once, not at the end of the fade: IsVisible() can be true while the delay still runs.
    _isShowed = true;
    OnBadgeStateChanged.Raise();
}

void NotificationBadge::ShowImmediate(bool startBouncing) {
    if (_canvasGroup) {
        // A fade or bounce still running would write over the values set next.
        Engine::Tweens::Kill(_canvasGroup.Get());
        _canvasGroup->SetAlpha(1);
        _canvasGroup->Transform().SetLocalScale(Engine::Vector3(1, 1, 1));
    }
    if (startBouncing) {
        StartBouncing();
    }
    _isShowed = true;
    OnBadgeStateChanged.Raise();
}

void NotificationBadge::Hide(std::function<void()> callback) {
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup, 0, kBadgeFadeSeconds, true, false);
        if (callback) {
            // The next tween update, once the fade has started.
            Engine::Tweens::Sequence()
                .AppendCallback(std::move(callback))
                .SetTimeMode(Engine::TimeMode::Unscaled);
        }
    } else if (callback) {
        // No fade to wait for, so it runs before the flag and the event below.
        callback();
    }
    _isShowed = false;
    OnBadgeStateChanged.Raise();
}

void NotificationBadge::HideImmediate() {
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
        _canvasGroup->SetAlpha(0);
        _canvasGroup->Transform().SetLocalScale(Engine::Vector3(0, 0, 0));
    }
    _isShowed = false;
    OnBadgeStateChanged.Raise();
}

void NotificationBadge::StartBouncing() {
    if (!_canvasGroup) {
        return;
    }
    // Also ends an earlier bounce, so repeated calls do not stack two.
    Engine::Tweens::Kill(_canvasGroup.Get());
    Transform().SetLocalScale(Engine::Vector3(1, 1, 1));
    Loomwork::TweeningExtensions::DOBounceInfinite(Transform(), 0.1f, 0.2f)
        .SetId(_canvasGroup.Get());
}

void NotificationBadge::OnEnable() {
    if (_isBouncing) {
        StartBouncing();
    }
}

void NotificationBadge::OnDisable() {
    if (_canvasGroup) {
        // The bounce has no end of its own; OnEnable starts it again.
        Engine::Tweens::Kill(_canvasGroup.Get());
    }
}

RUNTIME_RECORD_CONVERSIONS(NotificationBadge)
ENGINE_COMPONENT_TYPE(NotificationBadge)

}  // namespace Game
