#pragma once

// The home editor's hand: selects the piece the player taps (or starts to drag) in the current
// room, and moves the selected piece under the finger across the guide surface of its kind on a
// half-unit grid, inside its room and out of the dead zones. A gesture it takes for a piece is
// claimed from the drag camera, which then leaves the view still.

#include <optional>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Collider;
}

namespace Game {

class InteriorDragCamera;
class InteriorObject;
class TouchZone;

class InteriorDragController final : public Engine::Behaviour {
public:
    // After every new selection.
    Runtime::Event<> SelectionChanged;

    InteriorObject* Selected() const { return _selected.Get(); }

    // Selects the piece as a tap does.
    void Select(InteriorObject& piece);

    // Deselects the selected piece, without an event.
    void RemoveSelection();

    InteriorObject* CurrentlyDraggedInteriorObject() const {
        return _currentlyDraggedInteriorObject.Get();
    }

    void EndInteriorObjectTransformMove() { _currentlyDraggedInteriorObject = {}; }

    // The grid step applied to each component: halves go to the even neighbour.
    [[nodiscard]] float Snap(float value) const;

    // Where a piece may stand for a wanted position on a surface of `normal` at `surfacePoint`.
    [[nodiscard]] Engine::Vector3 ClampDragPosition(InteriorObject& piece,
                                                    const Engine::Vector3& position,
                                                    const Engine::Vector3& normal,
                                                    const Engine::Vector3& surfacePoint) const;

    // Scene configuration and tests.
    void SetParts(Engine::Ref<TouchZone> touchZone, Engine::Ref<InteriorDragCamera> camera) {
        _touchZone = std::move(touchZone);
        _interiorDragCamera = std::move(camera);
    }

    template <class Self = InteriorDragController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_touchZone", &Self::_touchZone),
                          Field("_interiorDragCamera", &Self::_interiorDragCamera),
                          Field("_snapUnitSize", &Self::_snapUnitSize),
                          Field("_snapOffset", &Self::_snapOffset),
                          Field("_requireLongTapForMove", &Self::_requireLongTapForMove)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Hit {
        InteriorObject* piece = nullptr;
        Engine::Collider* collider = nullptr;
        Engine::Vector3 point;
    };

    struct DragPosition {
        Engine::Vector3 position;
        Engine::Vector3 normal;
    };

    Hit GetClosestColliderAtScreenPoint(const Engine::Vector3& pixel) const;
    bool SelectInternal(InteriorObject* piece, bool byDrag);
    void RequestDrag(const Engine::Vector3& pixel);
    DragPosition ComputeDragPosition(InteriorObject& piece, const Engine::Vector3& pixel) const;
    void DragStep(const Engine::Vector3& pixel);

    void OnPointerClick(Engine::Vector3 position);
    void OnPointerDown(Engine::Vector3 position);
    void OnBeginDrag(Engine::Vector3 position);
    void OnDrag(Engine::Vector3 start, Engine::Vector3 current, Engine::Vector3 correction);

    Engine::Ref<TouchZone> _touchZone;
    Engine::Ref<InteriorDragCamera> _interiorDragCamera;
    float _snapUnitSize = 0.5f;
    float _snapOffset = 0.5f;
    bool _requireLongTapForMove = false;
    Engine::Ref<InteriorObject> _selected;
    bool _isSelectedByDrag = false;
    Engine::Ref<InteriorObject> _currentlyDraggedInteriorObject;
    Engine::Vector3 _draggedTransformOffset;
    Engine::Vector3 _draggedTransformHeightOffset;
    Engine::Vector3 _draggedItemCustomOffset;
    Engine::Vector3 _currentlyDraggedTransformPosition;
    Engine::Vector3 _currentDragStartPos;
    Runtime::ScopedSubscription _pointerClick;
    Runtime::ScopedSubscription _pointerDown;
    Runtime::ScopedSubscription _pointerUp;
    Runtime::ScopedSubscription _beginDrag;
    Runtime::ScopedSubscription _drag;
    Runtime::ScopedSubscription _endDrag;
};

RUNTIME_TYPE_NAME(InteriorDragController, "Game.InteriorDragController");

// The conversions of the fields compile once, in interior_drag_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InteriorDragController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(InteriorDragController);

}  // namespace Game
