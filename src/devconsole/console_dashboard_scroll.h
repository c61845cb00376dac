#pragma once

// Paging of the dashboard: the pages sit side by side in a grid of viewport-sized cells inside a
// scroll view. At the end of a drag the content is thrown on by the last drag step times the
// inertia, rounded to the nearest cell and clamped to the content, then glides there with an
// ease-out (1 - 2^(-10 p)) on unscaled time: 1 / speed seconds. SnapToCell moves to a cell on
// request; an index past either end goes 50 units beyond the first or last cell, three times as
// fast, and the scroll view's elastic bounds bring it back.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector2_int.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class GridLayoutGroup;
class ScrollRect;
}  // namespace Engine::UI

namespace Halden::DevConsole {

class ConsoleDashboardScroll final : public Engine::Behaviour,
                                     public Engine::UI::IBeginDragHandler,
                                     public Engine::UI::IDragHandler,
                                     public Engine::UI::IEndDragHandler,
                                     public Engine::UI::RectTransformDimensionsListener {
public:
    static constexpr float Overshoot = 50;

    void Configure(Engine::Ref<Engine::UI::ScrollRect> scroll,
                   Engine::Ref<Engine::UI::GridLayoutGroup> grid);

    Runtime::Event<> ContentPositionChanged;

    // (columns, rows) of the grid as the content holds it; (0, 0) before the content has a size.
    const Engine::Vector2Int& GridDimensions() const { return _gridDimensions; }

    void UpdateGridDimensions();

    Engine::Vector2 ViewportSize() const;
    Engine::Vector2 ContentSize() const;
    Engine::Vector2 ContentPosition() const;
    void SetContentPosition(const Engine::Vector2& position, bool resetActions);
    Engine::Vector2 CellSizeWithSpacing() const;

    // The cell moved to, or (-1, -1) when the grid has no cells.
    Engine::Vector2Int SnapToCell(const Engine::Vector2Int& index, bool animate);
    // Each coordinate rounded to whole steps, halves to even.
    Engine::Vector2 GetNearestContentPosition(const Engine::Vector2& position) const;
    // The cell under a content position, halves to even; (-1, -1) without steps.
    Engine::Vector2Int GetCellIndex(const Engine::Vector2& position) const;

    bool IsGliding() const { return _inertiaProgress < 1; }

    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;
    // The cells follow the viewport: cell size = viewport size - padding.
    void OnRectTransformDimensionsChange() override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void SnapToPosition(const Engine::Vector2& position, float speed, bool animate);
    Engine::Vector2 LocalPoint(const Engine::UI::PointerEventData& eventData) const;
    Engine::Vector2Int CalculateGridDimensions() const;

    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    Engine::Ref<Engine::UI::GridLayoutGroup> _grid;
    float _inertia = 5;
    float _speed = 2;
    Engine::Vector2 _lastContentPosition;
    Engine::Vector2 _lastTouchPoint;
    Engine::Vector2 _inertiaStartPoint;
    Engine::Vector2 _inertiaDelta;
    float _inertiaProgress = 1;
    float _inertiaSpeed = 1;
    Engine::Vector2Int _gridDimensions;
};

RUNTIME_TYPE_NAME(ConsoleDashboardScroll, "Halden.DevConsole.ConsoleDashboardScroll")

// On the content: its change of size recounts the scroll's grid.
class ConsoleDashboardScrollContent final : public Engine::Behaviour,
                                            public Engine::UI::RectTransformDimensionsListener {
public:
    void SetScroll(Engine::Ref<ConsoleDashboardScroll> scroll) { _scroll = std::move(scroll); }

    void OnRectTransformDimensionsChange() override;

private:
    Engine::Ref<ConsoleDashboardScroll> _scroll;
};

RUNTIME_TYPE_NAME(ConsoleDashboardScrollContent, "Halden.DevConsole.ConsoleDashboardScrollContent")

}  // namespace Halden::DevConsole
