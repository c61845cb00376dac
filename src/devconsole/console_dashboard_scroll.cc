/*
 * Turns drags and cell requests into positions of a scroll view's content. A released drag and
 * SnapToCell both end in SnapToPosition, which either places the content at once or records start,
 * distance and speed for LateUpdate to play out frame by frame. They share _inertiaProgress: below
 * 1 a glide is running, 1 means rest. Positions fall as the cell index grows, so with a step of
 * 400 cell 2 lies at x = -800. Configure has to come first, as the other methods use its
 * references.
 */
#include "devconsole/console_dashboard_scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Halden::DevConsole {

namespace {

// Round half to even, as the paging does everywhere.
float RoundToEven(float value) {
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 1.5
    // and 2.5 both give 2, where std::round would turn 2.5 into 3.
    return std::nearbyint(value);
}

}  // namespace

void ConsoleDashboardScroll::Configure(Engine::Ref<Engine::UI::ScrollRect> scroll,
                                       Engine::Ref<Engine::UI::GridLayoutGroup> grid) {
    _scroll = std::move(scroll);
    _grid = std::move(grid);
    // Sizes the cells at once instead of waiting for the next change of the viewport.
    OnRectTransformDimensionsChange();
}

void ConsoleDashboardScroll::Start() {
    // Only the paging decides where the content comes to rest.
    _scroll->SetInertia(false);
}

Engine::Vector2 ConsoleDashboardScroll::ViewportSize() const {
    const Engine::Rect rect = _scroll->Viewport()->Rect();
    return {rect.width, rect.height};
}

Engine::Vector2 ConsoleDashboardScroll::ContentSize() const {
    const Engine::Rect rect = _scroll->Content()->Rect();
    return {rect.width, rect.height};
}

Engine::Vector2 ConsoleDashboardScroll::ContentPosition() const {
    return _scroll->Content()->AnchoredPosition();
}

void ConsoleDashboardScroll::SetContentPosition(const Engine::Vector2& position,
                                                bool resetActions) {
    if (resetActions) {
        // Ends a running glide; otherwise the next LateUpdate would overwrite the position set
        // here.
        _inertiaProgress = 1;
    }
    _scroll->Content()->SetAnchoredPosition(position);
}

Engine::Vector2 ConsoleDashboardScroll::CellSizeWithSpacing() const {
    return _grid->CellSize() + _grid->Spacing();
}

void ConsoleDashboardScroll::OnRectTransformDimensionsChange() {
    // A change of size can arrive before Configure has supplied both references.
    if (!_grid.IsSet() || !_scroll.IsSet()) {
        return;
    }
    const Engine::UI::RectOffset& padding = _grid->Padding();
    const Engine::Vector2 viewport = ViewportSize();
    _grid->SetCellSize({viewport.x - static_cast<float>(padding.left + padding.right),
                        viewport.y - static_cast<float>(padding.top + padding.bottom)});
    // The count divides by the cell size, so it has to follow the new size.
    UpdateGridDimensions();
}

Engine::Vector2Int ConsoleDashboardScroll::CalculateGridDimensions() const {
    const Engine::Vector2 cell = _grid->CellSize();
    if (cell.x <= 0 || cell.y <= 0) {
        return {};
    }
    const Engine::UI::RectOffset& padding = _grid->Padding();
    const Engine::Vector2 spacing = _grid->Spacing();
    const Engine::Vector2 content = ContentSize();
    const float width = content.x - static_cast<float>(padding.left + padding.right);
    const float height = content.y - static_cast<float>(padding.top + padding.bottom);
    const int rows = static_cast<int>(std::ceil(height / (cell.y + spacing.y)));
    int columns = static_cast<int>(std::floor(width / (cell.x + spacing.x)));
    // The last column needs no spacing after it. With cells of 400, spacing 10 and a width of
    // 1220, floor gives 2, and the 400 left over hold a third.
    if (width - static_cast<float>(columns) * (cell.x + spacing.x) >= cell.x) {
        ++columns;
    }
    return {std::max(columns, 0), std::max(rows, 0)};
}

void ConsoleDashboardScroll::UpdateGridDimensions() {
    _gridDimensions = CalculateGridDimensions();
}

Engine::Vector2
ConsoleDashboardScroll::GetNearestContentPosition(const Engine::Vector2& position) const {
    const Engine::Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0 || step.y <= 0) {
        return position;
    }
    return {RoundToEven(position.x / step.x) * step.x, RoundToEven(position.y / step.y) * step.y};
}

Engine::Vector2Int ConsoleDashboardScroll::GetCellIndex(const Engine::Vector2& position) const {
    const Engine::Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0 || step.y <= 0) {
        return {-1, -1};
    }
    return {static_cast<int>(RoundToEven(-position.x / step.x)),
            static_cast<int>(RoundToEven(-position.y / step.y))};
}

Engine::Vector2Int ConsoleDashboardScroll::SnapToCell(const Engine::Vector2Int& index,
                                                      bool animate) {
    const Engine::Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0 || step.y <= 0 || _gridDimensions.x < 1 || _gridDimensions.y < 1) {
        return {-1, -1};
    }
    // Brings an index into 0 to count - 1 and reports the end it passed as an offset. With 3
    // columns and a step of 400, index -3 gives cell 0 and x = 50, index 7 gives cell 2 and x =
    // -800 - 50 = -850.
    const auto clamp = [](int index, int count, float& overshoot) {
        if (index < 0) {
            overshoot = Overshoot;
            return 0;
        }
        if (index >= count) {
            overshoot = -Overshoot;
            return count - 1;
        }
        overshoot = 0;
        return index;
    };
    Engine::Vector2 overshoot;
    const Engine::Vector2Int cell(clamp(index.x, _gridDimensions.x, overshoot.x),
                                  clamp(index.y, _gridDimensions.y, overshoot.y));
    const Engine::Vector2 target(-step.x * static_cast<float>(cell.x) + overshoot.x,
                                 -step.y * static_cast<float>(cell.y) + overshoot.y);
    // Overshooting on one axis speeds up the whole move; 0 makes SnapToPosition fall back to
    // _speed.
    const float speed = overshoot.x != 0 || overshoot.y != 0 ? 3 * _speed : 0;
    SnapToPosition(target, speed, animate);
    return cell;
}

void ConsoleDashboardScroll::SnapToPosition(const Engine::Vector2& position, float speed,
                                            bool animate) {
    if (!animate) {
        SetContentPosition(position, true);
        return;
    }
    // Starting from the current position lets a new request take over in the middle of a glide
    // without a jump.
    _inertiaStartPoint = ContentPosition();
    _inertiaDelta = position - _inertiaStartPoint;
    _inertiaSpeed = speed > 0 ? speed : _speed;
    _inertiaProgress = 0;
}

Engine::Vector2
ConsoleDashboardScroll::LocalPoint(const Engine::UI::PointerEventData& eventData) const {
    const Engine::Ref<Engine::UI::RectTransform> rect =
        SceneObject()->GetComponent<Engine::UI::RectTransform>();
    // A point that can't be converted is replaced by the last one, so the drag sees no movement.
    return Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect,
                                                                                eventData.position)
        .value_or(_lastTouchPoint);
}

void ConsoleDashboardScroll::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    // Stops the glide so that LateUpdate doesn't pull the content away from the pointer.
    _inertiaProgress = 1;
    _lastTouchPoint = LocalPoint(eventData);
}

void ConsoleDashboardScroll::OnDrag(const Engine::UI::PointerEventData& eventData) {
    // The scroll view moves the content with the pointer along the axes it scrolls on.
    const Engine::Vector2 point = LocalPoint(eventData);
    Engine::Vector2 moved = point - _lastTouchPoint;
    if (!_scroll->Horizontal()) {
        moved.x = 0;
    }
    if (!_scroll->Vertical()) {
        moved.y = 0;
    }
    SetContentPosition(ContentPosition() + moved, false);
    _lastTouchPoint = point;
}

void ConsoleDashboardScroll::OnEndDrag(const Engine::UI::PointerEventData& eventData) {
    // With the content at -430 and a release 40 units left of the last drag step, the aim is -40 *
    // 5 - 430 = -630, which rounds to -800 for a step of 400.
    const Engine::Vector2 aim =
        (LocalPoint(eventData) - _lastTouchPoint) * _inertia + ContentPosition();
    Engine::Vector2 target = GetNearestContentPosition(aim);
    const Engine::Vector2 content = ContentSize();
    const Engine::Vector2 viewport = ViewportSize();
    // Content smaller than the viewport would make the lower bound positive, and std::clamp needs
    // ordered bounds; std::min holds it at 0. Three pages of 400 give the range -800 to 0.
    target.x = std::clamp(target.x, std::min(0.0f, -(content.x - viewport.x)), 0.0f);
    target.y = std::clamp(target.y, std::min(0.0f, -(content.y - viewport.y)), 0.0f);
    SnapToPosition(target, _speed, true);
}

void ConsoleDashboardScroll::LateUpdate() {
    if (_inertiaProgress < 1) {
        _inertiaProgress += Engine::Time::UnscaledDeltaTime() * _inertiaSpeed;
        // The formula reaches only about 0.999 at full progress and would leave a move of 800 some
        // 0.8 units short, so the end is set to exactly 1.
        const float eased = _inertiaProgress >= 1 ? 1 : 1 - std::pow(2.0f, -10 * _inertiaProgress);
        SetContentPosition(_inertiaStartPoint + _inertiaDelta * eased, false);
    }
    const Engine::Vector2 position = ContentPosition();
    // Compares against the last reported position, so tiny moves add up until they count. Storing
    // it before raising means that a handler moving the content is noticed on the next frame.
    if ((position - _lastContentPosition).SqrMagnitude() >= 1e-10f) {
        _lastContentPosition = position;
        ContentPositionChanged.Raise();
    }
}

void ConsoleDashboardScrollContent::OnRectTransformDimensionsChange() {
    // Until SetScroll has run there is no grid to recount.
    if (_scroll.IsSet()) {
        _scroll->UpdateGridDimensions();
    }
}

}  // namespace Halden::DevConsole
