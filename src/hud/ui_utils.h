#pragma once

// Small helpers of the UI layer: how far to scroll a horizontal list so that an item becomes
// visible, and switching a list of objects on or off.

#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Sunmeadow::Utils {

class UiUtils {
public:
    UiUtils() = delete;

    // False, with `result` the content's position, when `item` is wholly inside the view's
    // viewport. Otherwise true, with `result` the content's position that puts the item
    // `offsetToEdges` inside the nearer edge of the viewport (the left one on a tie).
    [[nodiscard]] static bool TryGetXToEdge(const Engine::UI::ScrollRect& scroll,
                                            const Engine::UI::RectTransform& item,
                                            Engine::Vector3& result, float offsetToEdges);
};

class SceneObjectListExtension {
public:
    SceneObjectListExtension() = delete;

    // Every object of the list (the missing ones skipped) active or not.
    static void SetActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects,
                          bool isActive);
};

}  // namespace Sunmeadow::Utils
