/*
 * Works out the smallest edge the box needs at a reference resolution, compares both edges with it
 * and leaves the verdict as text. The reference is chosen first, because the minimum derives from
 * its width; its source is kept for the message.
 */
#include "publisher/promo_box_resizer.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/format.h"

namespace QuillKitInternal {

void PromoBoxResizer::Reset() {
    if (_autoResizeOnAdd) {
        Recalculate();
    }
}

Engine::Vector2 PromoBoxResizer::GetReferenceResolution(std::string& source) const {
    if (_overrideReferenceResolution) {
        source = "override";
        return _overrideRes;
    }
    const auto scaler = SceneObject()->GetComponentInParent<Engine::UI::CanvasScaler>();
    if (scaler
        && scaler->UiScaleMode() == Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
        source = "CanvasScaler";
        return scaler->ReferenceResolution();
    }
    source = "fallback (1440×2960)";
    return {1440, 2960};
}

void PromoBoxResizer::Recalculate() {
    const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    // Just the status changes here; the minimum and reference keep their earlier values.
    if (!rect) {
        _status = "RectTransform not found";
        return;
    }
    _refRes = GetReferenceResolution(_refSource);
    _minPx = _refRes.x * MinLogicalSize / BaselineWidth;
    // A quarter pixel of slack applies on both sides: a minimum of 472.5 becomes ceil(472.25) =
    // 473, and an edge of 629.8 counts as floor(630.05) = 630.
    const auto needed = static_cast<long long>(std::ceil(_minPx - 0.25f));
    const Engine::Vector2 size = rect->Rect().Size();
    const auto width = static_cast<long long>(std::floor(size.x + 0.25f));
    const auto height = static_cast<long long>(std::floor(size.y + 0.25f));
    _status = Runtime::Format("Ref {0}×{1} ({2}) | need ≥ {3} px | ", _refRes.x, _refRes.y,
                              _refSource, needed)
              + Runtime::Format("current {0}×{1} px | ", width, height)
              + (width < needed || height < needed ? "TOO SMALL" : "OK");
}

}  // namespace QuillKitInternal
