/*
 * Works out the scroll position that brings an item into a horizontal view, and switches lists of
 * objects on or off. The visibility test compares world-space spans, while the shift is measured
 * in the content's local space, where it can be added to the anchored position.
 */
#include "hud/ui_utils.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Sunmeadow::Utils {

namespace {

// The rectangle's centre x and half width in world space.
std::pair<float, float> WorldSpan(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    const float left = corners[0].x;
    const float right = corners[2].x;
    return {(left + right) / 2, std::abs(right - left) / 2};
}

}  // namespace

bool UiUtils::TryGetXToEdge(const Engine::UI::ScrollRect& scroll,
                            const Engine::UI::RectTransform& item, Engine::Vector3& result,
                            float offsetToEdges) {
    // Pending layout changes are applied first; otherwise the corners read below could be out of
    // date.
    Engine::UI::Canvas::ForceUpdateCanvases();
    const Engine::Ref<Engine::UI::RectTransform>& content = scroll.Content();
    const Engine::Ref<Engine::UI::RectTransform> viewport = scroll.Viewport();
    // A missing content or viewport gives the same false as an item already in view, but with a
    // zero result.
    if (!content || !viewport) {
        result = {};
        return false;
    }
    const Engine::Vector2 anchored = content->AnchoredPosition();
    result = {anchored.x, anchored.y, 0};
    const auto [centre, half] = WorldSpan(*viewport);
    const auto [x, itemHalf] = WorldSpan(item);
    // With a viewport from 0 to 100 and an item 20 wide, x must lie between 10 and 90. An item
    // wider than the viewport never passes.
    if (centre - half + itemHalf <= x && x <= centre + half - itemHalf) {
        return false;
    }
    const float right = centre + half;
    const float left = centre - half;
    const bool toRight = std::abs(right - x) < std::abs(x - left);
    const float edge = toRight ? right : left;
    const Engine::Transform& space = content->Transform();
    const float edgeLocal = space.InverseTransformPoint({edge, 0, 0}).x;
    const float itemLocal = space.InverseTransformPoint(item.Transform().Position()).x;
    // For example, content at -20, right edge at 50, item at 80 and an offset of 10 give -20 - 30
    // - 10 = -60.
    result.x = anchored.x + (edgeLocal - itemLocal) + (toRight ? -offsetToEdges : offsetToEdges);
    return true;
}

void SceneObjectListExtension::SetActive(
    const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool isActive) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(isActive);
        }
    }
}

}  // namespace Sunmeadow::Utils
