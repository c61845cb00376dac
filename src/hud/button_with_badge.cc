/*
 * Shows and hides a button's badge as its switch changes: Awake starts it hidden, SetShowBadge
 * fades it, and OnDestroy ends its tweens.
 */
#include "hud/button_with_badge.h"

#include "hud/ui_animation_extensions.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr float kBadgeSeconds = 0.2f;

}  // namespace

void ButtonWithBadge::Awake() {
    if (_canvasBadge) {
        _canvasBadge->SetAlpha(0);
        _canvasBadge->Transform().SetLocalScale(Engine::Vector3(0, 0, 0));
    }
}

void ButtonWithBadge::SetShowBadge(bool value) {
    if (value == _showBadge) {
        return;
    }
    // The value is stored before the group is checked, so a button without a badge still reports
    // the last value set.
    _showBadge = value;
    if (!_canvasBadge) {
        return;
    }
    // Showing and hiding stop the group's tweens first.
    if (value) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvasBadge, kBadgeSeconds, kBadgeSeconds, true,
                                               false);
    } else {
        UIAnimationExtensions::HideCanvasGroup(*_canvasBadge, 0, kBadgeSeconds, true, false);
    }
}

void ButtonWithBadge::OnDestroy() {
    // Ends the group's tweens here so that none outlives the button.
    if (_canvasBadge) {
        Engine::Tweens::Kill(_canvasBadge.Get());
    }
}

RUNTIME_RECORD_CONVERSIONS(ButtonWithBadge)

}  // namespace Game
