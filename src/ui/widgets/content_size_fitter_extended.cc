/*
 * Lets the engine fit an axis first, then sets that axis again from its content size, cut to the
 * ceiling.
 */
#include "ui/widgets/content_size_fitter_extended.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/layout_utility.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

const Engine::Ref<Engine::UI::RectTransform>& ContentSizeFitterExtended::RectTransform() {
    if (!_rect) {
        _rect = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    }
    return _rect;
}

// The base call must come first; run afterwards, it would overwrite the capped size.
void ContentSizeFitterExtended::SetLayoutHorizontal() {
    ContentSizeFitter::SetLayoutHorizontal();
    Cap(0, HorizontalFit(), _maxWidth);
}

void ContentSizeFitterExtended::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    Cap(1, VerticalFit(), _maxHeight);
}

// Measures the content anew by the axis's fit mode: with a ceiling of 200, content of 300 gets 200
// and content of 120 keeps 120. The default of -1 turns the ceiling off. Calling RectTransform()
// in the condition also fills _rect, which is used directly below.
void ContentSizeFitterExtended::Cap(int axis, FitMode mode, float maximum) {
    if (!(maximum > 0) || mode == FitMode::Unconstrained || !RectTransform()) {
        return;
    }
    const float content = mode == FitMode::MinSize
                              ? Engine::UI::LayoutUtility::GetMinSize(*_rect, axis)
                              : Engine::UI::LayoutUtility::GetPreferredSize(*_rect, axis);
    _rect->SetSizeWithCurrentAnchors(axis == 0 ? Engine::UI::RectTransform::Axis::Horizontal
                                               : Engine::UI::RectTransform::Axis::Vertical,
                                     std::min(content, maximum));
}

RUNTIME_RECORD_CONVERSIONS(ContentSizeFitterExtended)

}  // namespace Game
