/*
 * Moves a view's content, never the item: the content's position minus the item's, both in the
 * view's space, puts the item on the view's origin. Measure takes both positions, and each snap
 * writes them back as one anchored position.
 */
#include "extensions/core/ui_extensions.h"

#include "platform/engine/ui/canvas.h"

namespace Tarn::Extensions {

namespace {

struct ViewPoints {
    // The content's and the item's positions in the scroll view's space.
    Engine::Vector2 content;
    Engine::Vector2 item;
};

ViewPoints Measure(Engine::UI::ScrollRect& scroll, const Engine::Transform& item) {
    // Pending layout has to be applied first, or the positions read below could be outdated.
    Engine::UI::Canvas::ForceUpdateCanvases();
    const Engine::Transform& view = scroll.Transform();
    return {view.InverseTransformPoint(scroll.Content()->Transform().Position()).XY(),
            view.InverseTransformPoint(item.Position()).XY()};
}

}  // namespace

void UiExtensions::SnapTo(Engine::UI::ScrollRect& scroll, const Engine::Transform& item,
                          Engine::Vector2 offset) {
    const ViewPoints points = Measure(scroll, item);
    // An axis the view doesn't scroll ignores the item but still adds `offset`. With the content
    // at (0, 0), the item at (30, -40) and offset (5, 5), a vertical-only view gives (5, 45).
    scroll.Content()->SetAnchoredPosition(
        {offset.x + points.content.x - (scroll.Horizontal() ? points.item.x : 0),
         offset.y + points.content.y - (scroll.Vertical() ? points.item.y : 0)});
}

void UiExtensions::SnapXTo(Engine::UI::ScrollRect& scroll, const Engine::Transform& item,
                           float offset) {
    const ViewPoints points = Measure(scroll, item);
    scroll.Content()->SetAnchoredPosition(
        {points.content.x - points.item.x + offset, points.content.y});
}

void UiExtensions::SnapYTo(Engine::UI::ScrollRect& scroll, const Engine::Transform& item,
                           float offset) {
    const ViewPoints points = Measure(scroll, item);
    scroll.Content()->SetAnchoredPosition(
        {points.content.x, points.content.y - points.item.y + offset});
}

}  // namespace Tarn::Extensions
