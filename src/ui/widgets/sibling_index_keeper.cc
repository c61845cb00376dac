/*
 * Change notifications only set a flag; LateUpdate then moves the child once, however many changes
 * a frame brought.
 */
#include "ui/widgets/sibling_index_keeper.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

void SiblingIndexKeeper::OnTransformChildrenChanged() {
    if (_child) {
        _needsUpdate = true;
    }
}

void SiblingIndexKeeper::LateUpdate() {
    if (!_needsUpdate || !_child) {
        return;
    }
    // Cleared before the move, so a notification raised by the move itself is kept for the next
    // frame.
    _needsUpdate = false;
    Engine::Transform& child = _child->SceneObject()->Transform();
    Engine::Transform* parent = child.Parent();
    if (parent == nullptr) {
        return;
    }
    const int count = parent->ChildCount();
    // In 64 bits: an authored index near the int limits must not wrap.
    long long index = _index;
    if (index < 0) {
        index += count;
    }
    // The child counts among its siblings, so count is at least 1 and the range is valid. With 4
    // children, -1 becomes 3, and -6 becomes -2, then 0.
    child.SetSiblingIndex(static_cast<int>(std::clamp<long long>(index, 0, count - 1)));
}

RUNTIME_RECORD_CONVERSIONS(SiblingIndexKeeper)

}  // namespace Game
