/*
 * Keeps rects fitted, sized or upright by writing to their transforms, each component on its own.
 * The scale fitter has two triggers, its own dimension callback and a per-frame comparison that
 * also notices changes of the target area; both end in Fit. Missing references turn the operations
 * into no-ops.
 */
#include "ui/widgets/rect_size_helpers.h"

#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"

namespace Game {

void UIScaleFitter::Awake() {
    if (!_targetArea) {
        if (const Engine::Transform* parent = Transform().Parent()) {
            _targetArea = parent->SceneObject()->GetComponent<Engine::UI::RectTransform>();
        }
    }
}

// Looked up on first use, so Fit does not depend on Awake having run; a failed lookup is tried
// again at the next call.
const Engine::Ref<Engine::UI::RectTransform>& UIScaleFitter::OwnRect() {
    if (!_rectTransform) {
        _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    }
    return _rectTransform;
}

void UIScaleFitter::OnRectTransformDimensionsChange() {
    if (IsActiveAndEnabled()) {
        Fit();
    }
}

void UIScaleFitter::Update() {
    if (!_targetArea || !OwnRect()) {
        return;
    }
    if (OwnRect()->Rect().width != _lastSelfWidth
        || _targetArea->Rect().width != _lastTargetWidth) {
        Fit();
    }
}

void UIScaleFitter::Fit() {
    if (!_targetArea || !OwnRect()) {
        return;
    }
    // Remembered before scaling, so that Update stays quiet until a width differs again.
    _lastSelfWidth = OwnRect()->Rect().width;
    _lastTargetWidth = _targetArea->Rect().width;
    // The result replaces the old scale instead of multiplying it: own width 200 and target 300
    // give 1.5 however often this runs.
    const float scale = _lastSelfWidth > 0 ? _lastTargetWidth / _lastSelfWidth : 1;
    Transform().SetLocalScale(Engine::Vector3(scale, scale, scale));
}

void SizeChanger::Awake() {
    _rect = SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

void SizeChanger::Resize(const Engine::Vector2& size) {
    // A size requested before Awake has found the rect is dropped, not applied later.
    if (!_rect) {
        return;
    }
    using Axis = Engine::UI::RectTransform::Axis;
    _rect->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    _rect->SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RotationAnchor::OnEnable() {
    KeepUpright();
}

void RotationAnchor::Update() {
    if (_transform && _transform->Transform().HasChanged()) {
        KeepUpright();
    }
}

void RotationAnchor::KeepUpright() {
    if (_transform) {
        _transform->Transform().SetRotation(Engine::Quaternion::Identity());
    }
}

RUNTIME_RECORD_CONVERSIONS(UIScaleFitter)
RUNTIME_RECORD_CONVERSIONS(SizeChanger)
RUNTIME_RECORD_CONVERSIONS(RotationAnchor)

}  // namespace Game
