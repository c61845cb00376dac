/*
 * Two switches work on different levels here: SetTarget and Awake turn the component's own object
 * on or off by whether there is a target, while Update turns the arrow on or off by where the
 * target lies. Update works in the viewport's local space and leaves the edge position to
 * EdgePoint.
 */
#include "hud/map_target_compass.h"

#include <cmath>
#include <numbers>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"

namespace Sunmeadow {

Engine::Vector2 MapTargetCompass::EdgePoint(float dx, float dy, float width, float height) {
    const float a = width / 2;
    const float b = height / 2;
    // The larger share of its half size tells which edge the direction crosses first. In a 200 x
    // 100 view, (150, 25) gives 1.5 against 0.5, so x becomes 100 and y 25 * 100 / 150 = 16.7.
    if (std::abs(dx) / a > std::abs(dy) / b) {
        const float x = dx > 0 ? a : -a;
        return {x, dy * x / dx};
    }
    // In a view with a size, dy is 0 here only if dx is too; returning early avoids 0 / 0.
    if (dy == 0) {
        return {0, 0};
    }
    const float y = dy > 0 ? b : -b;
    return {dx * y / dy, y};
}

void MapTargetCompass::SetTarget(Engine::Ref<Engine::UI::RectTransform> target) {
    _target = std::move(target);
    SceneObject()->SetActive(static_cast<bool>(_target));
}

void MapTargetCompass::SetBackgroundColor(const Engine::Color& color) {
    for (const auto& background : _backgrounds) {
        if (background) {
            background->SetColor(color);
        }
    }
}

void MapTargetCompass::SetIcon(Engine::Ref<Engine::Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void MapTargetCompass::Awake() {
    // A target set before the first activation keeps the object on.
    if (!_target) {
        SceneObject()->SetActive(false);
    }
}

void MapTargetCompass::Update() {
    if (!_target || !_compass || !_scrollRect) {
        return;
    }
    const Engine::Ref<Engine::UI::RectTransform> viewport = _scrollRect->Viewport();
    if (!viewport) {
        return;
    }
    const Engine::Rect view = viewport->Rect();
    const Engine::Vector3 local =
        viewport->Transform().InverseTransformPoint(_target->Transform().Position());
    const bool inside = local.x >= view.XMin() && local.x < view.XMax() && local.y >= view.YMin()
                        && local.y < view.YMax();
    // Written as a negated comparison so that a NaN size counts as empty too.
    const bool empty = !(view.width > 0) || !(view.height > 0);
    // The arrow needs an object of its own: were it this component's, hiding it would switch the
    // component off as well.
    _compass->SceneObject()->SetActive(!inside && !empty);
    if (inside || empty) {
        return;
    }
    const Engine::Vector2 centre = view.Center();
    const float dx = local.x - centre.x;
    const float dy = local.y - centre.y;
    // A target at the centre gives no direction: the arrow keeps its turn.
    if (dx != 0 || dy != 0) {
        // The arrow points up when unturned, hence the -90: a target straight to the right has an
        // angle of 0 and needs a turn of -90.
        const float degrees = std::atan2(dy, dx) * 180 / std::numbers::pi_v<float> - 90;
        _compass->Transform().SetLocalEulerAngles({0, 0, degrees});
    }
    _compass->SetAnchoredPosition(EdgePoint(dx, dy, view.width, view.height));
}

RUNTIME_RECORD_CONVERSIONS(MapTargetCompass)
ENGINE_COMPONENT_TYPE(MapTargetCompass)

}  // namespace Sunmeadow
