/*
 * Turns a world point into the local space of the outermost canvas, moves the bubble's position so
 * that its view fits there, and turns the result back into a world position. When the point cannot
 * be converted or lies outside the canvas, or the bubble has no view, the bubble is placed at the
 * point uncorrected. In either case the position is set before Show is called.
 */
#include "hud/game/tooltip_handler.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "hud/game/resource_preview_bubble.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rect_transform_utility.h"

namespace Game {

namespace {

// The outermost canvas above the bubble: the screen's, not a nested one's.
Engine::Ref<Engine::UI::Canvas> RootCanvas(const Engine::SceneObject& object) {
    // Each canvas met on the way up replaces the one before, so the last one found is the
    // outermost; the result is empty when there is none.
    Engine::Ref<Engine::UI::Canvas> found;
    for (const Engine::Transform* each = &object.Transform(); each != nullptr;
         each = each->Parent()) {
        if (auto canvas = each->SceneObject()->GetComponent<Engine::UI::Canvas>()) {
            found = std::move(canvas);
        }
    }
    return found;
}

}  // namespace

void TooltipHandler::ShowTooltip(ResourcePreviewBubble& bubble,
                                 const Engine::Vector3& worldPosition, ResourceType priceType,
                                 int currentResource, int price,
                                 std::function<void()> onHintButtonPressed) {
    const Engine::Ref<Engine::UI::Canvas> canvas = RootCanvas(*bubble.SceneObject());
    const Engine::Ref<Engine::UI::RectTransform> canvasRect =
        canvas ? canvas->SceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
    std::optional<Engine::Vector2> local;
    if (canvasRect) {
        // On an overlay canvas world positions are already screen positions. A canvas without a
        // camera is treated the same way, as there is nothing to project with.
        const bool overlay = canvas->GetRenderMode() == Engine::UI::RenderMode::ScreenSpaceOverlay
                             || !canvas->WorldCamera();
        const Engine::Vector3 screen =
            overlay ? worldPosition : canvas->WorldCamera()->WorldToScreenPoint(worldPosition);
        local = Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *canvasRect, {screen.x, screen.y});
    }
    const Engine::Rect area = canvasRect ? canvasRect->Rect() : Engine::Rect{};
    // Written so that a NaN point counts as off the canvas.
    const bool inside = local && local->x >= area.XMin() && local->x <= area.XMax()
                        && local->y >= area.YMin() && local->y <= area.YMax();
    if (!inside || !bubble.ViewRoot()) {
        bubble.Transform().SetPosition(worldPosition);
        bubble.Show(priceType, currentResource, price, 0, std::move(onHintButtonPressed));
        return;
    }
    // The limits run from minus half to plus half of the size, which are the canvas's edges when
    // its pivot is at its centre.
    const float halfWidth = area.width / 2;
    const float halfHeight = area.height / 2;
    const Engine::UI::RectTransform& view = *bubble.ViewRoot();
    const Engine::Rect viewRect = view.Rect();
    const Engine::Vector2 pivot = view.Pivot();
    // The view's offset inside the bubble: none when the view is the bubble's own rectangle,
    // whose anchored position is only where the bubble last stood.
    const Engine::Vector2 anchored =
        &view.Transform() == &bubble.Transform() ? Engine::Vector2{0, 0} : view.AnchoredPosition();
    // For a canvas 1000 wide and a centred view 200 wide, a point at x = -450 puts the left edge
    // at -550, so the shift is -500 + 550 + 20 = 70 and the edge lands on -480. An edge that has
    // not crossed the border causes no shift. If both edges cross, the left one decides.
    float shift = 0;
    if (const float left = anchored.x - viewRect.width * pivot.x + local->x; left < -halfWidth) {
        shift = -halfWidth - left + BubbleShift;
    } else if (const float right = anchored.x + viewRect.width * (1 - pivot.x) + local->x;
               right > halfWidth) {
        shift = -(right - halfWidth + BubbleShift);
    }
    // Not std::clamp: a bubble taller than its canvas keeps its bottom inside.
    float y = std::min(local->y,
                       halfHeight - BubbleShift - (viewRect.height * (1 - pivot.y) + anchored.y));
    // With a canvas 600 high and a centred view 100 high, y stays between -230 and 230.
    y = std::max(y, BubbleShift - halfHeight + (viewRect.height * pivot.y - anchored.y));
    bubble.Transform().SetPosition(
        canvasRect->Transform().TransformPoint({local->x + shift, y, 0}));
    // The tail gets the opposite of the shift: a bubble moved 70 to the right has its tail moved
    // 70 to the left.
    bubble.Show(priceType, currentResource, price, -shift, std::move(onHintButtonPressed));
}

}  // namespace Game
