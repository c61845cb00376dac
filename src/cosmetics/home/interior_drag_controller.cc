/*
 * Turns the touch zone's events into selecting and dragging home pieces. A tap, press or drag
 * start casts a ray through its pixel to find the piece there; SelectInternal decides whether that
 * piece becomes the selection, and RequestDrag starts a move when the ray meets the selected one.
 * RequestDrag measures how the finger holds the piece, and each DragStep reuses those offsets to
 * compute, snap and clamp a new place. The piece itself may settle elsewhere, so a step ends by
 * recording where it really stands.
 */
#include "cosmetics/home/interior_drag_controller.h"

#include <cmath>
#include <optional>

#include "cosmetics/home/home_room_set.h"
#include "cosmetics/home/interior_drag_camera.h"
#include "cosmetics/home/interior_object.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/mathf.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

// Without a touch zone nothing is subscribed. PointerUp and EndDrag both end the move, because
// OnPointerDown can start one that is released before any dragging begins; ending it twice just
// clears an empty reference.
void InteriorDragController::OnEnable() {
    if (!_touchZone) {
        return;
    }
    _pointerClick =
        _touchZone->PointerClick.Subscribe(this, &InteriorDragController::OnPointerClick);
    _pointerDown = _touchZone->PointerDown.Subscribe(this, &InteriorDragController::OnPointerDown);
    _pointerUp = _touchZone->PointerUp.Subscribe([this] { EndInteriorObjectTransformMove(); });
    _beginDrag = _touchZone->BeginDrag.Subscribe(this, &InteriorDragController::OnBeginDrag);
    _drag = _touchZone->Drag.Subscribe(this, &InteriorDragController::OnDrag);
    _endDrag = _touchZone->EndDrag.Subscribe(
        [this](Engine::Vector3) { EndInteriorObjectTransformMove(); });
}

void InteriorDragController::OnDisable() {
    _pointerClick.Reset();
    _pointerDown.Reset();
    _pointerUp.Reset();
    _beginDrag.Reset();
    _drag.Reset();
    _endDrag.Reset();
    // With the subscriptions gone no release would arrive to end a running move. The selection
    // itself is kept.
    EndInteriorObjectTransformMove();
}

void InteriorDragController::Select(InteriorObject& piece) {
    (void)SelectInternal(&piece, false);
}

// Select(false) can put an overlapping piece back at its last valid position. A running move is
// not ended here, as the dragged piece is held in a reference of its own.
void InteriorDragController::RemoveSelection() {
    if (_selected) {
        _selected->Select(false);
    }
    _selected = {};
}

// Returns true only for a new selection. No piece, no current room, a piece of another room and
// the piece already selected are refused, leaving the selection, _isSelectedByDrag and the event
// untouched.
bool InteriorDragController::SelectInternal(InteriorObject* piece, bool byDrag) {
    const Engine::Ref<HomeRoomSet>& set = HomeRoomSet::Instance();
    HomeRoom* current = set ? set->CurrentRoom() : nullptr;
    if (piece == nullptr || piece->Room() != current || current == nullptr
        || piece == _selected.Get()) {
        return false;
    }
    if (_selected) {
        _selected->Select(false);
    }
    piece->Select(true);
    _selected = Engine::Ref<InteriorObject>::From(piece);
    _isSelectedByDrag = byDrag;
    // Raised once the new state is complete, so a listener reading Selected() gets the new piece.
    SelectionChanged.Raise();
    return true;
}

// Returns the first hit that qualifies, so it relies on RaycastAll listing the nearest first. A
// solid collider without a piece also ends the search: the result then has a null piece, and a
// piece behind it can't be picked.
InteriorDragController::Hit
InteriorDragController::GetClosestColliderAtScreenPoint(const Engine::Vector3& pixel) const {
    const Engine::Camera* camera = _interiorDragCamera ? _interiorDragCamera->Camera() : nullptr;
    if (camera == nullptr) {
        return {};
    }
    const Engine::Ray ray = camera->ScreenPointToRay(pixel);
    // The pieces' boxes are their overlap triggers: the cast sees triggers, but of them only the
    // pieces' boxes stop it (a room's own trigger box surrounds everything in it).
    for (const Engine::RaycastHit& hit :
         Engine::Physics::RaycastAll(ray.origin, ray.direction, Engine::Mathf::Infinity,
                                     Engine::Layers::GetMask({"Default", InteriorObject::kLayer}),
                                     Engine::QueryTriggerInteraction::Collide)) {
        if (!hit.collider) {
            continue;
        }
        // The search goes up the hierarchy, so a collider on a child object still finds its piece.
        const Engine::Ref<InteriorObject> piece =
            hit.collider->SceneObject()->GetComponentInParent<InteriorObject>();
        if (hit.collider->IsTrigger() && !piece) {
            continue;
        }
        return {piece.Get(), hit.collider.Get(), hit.point};
    }
    return {};
}

void InteriorDragController::OnPointerClick(Engine::Vector3 position) {
    if (InteriorObject* piece = GetClosestColliderAtScreenPoint(position).piece) {
        (void)SelectInternal(piece, false);
    }
}

// A press can claim the gesture before any drag begins, but RequestDrag does so only if the press
// lands on the selected piece.
void InteriorDragController::OnPointerDown(Engine::Vector3 position) {
    if (!_requireLongTapForMove || _isSelectedByDrag) {
        RequestDrag(position);
    }
}

void InteriorDragController::OnBeginDrag(Engine::Vector3 position) {
    InteriorObject* piece = GetClosestColliderAtScreenPoint(position).piece;
    if (piece == nullptr) {
        return;
    }
    // SelectInternal also refuses the piece that is already selected. The flag is then cleared,
    // and with _requireLongTapForMove set the RequestDrag below starts no move for it.
    if (!SelectInternal(piece, true)) {
        _isSelectedByDrag = false;
    }
    RequestDrag(position);
}

void InteriorDragController::OnDrag(Engine::Vector3, Engine::Vector3 current, Engine::Vector3) {
    if (_currentlyDraggedInteriorObject) {
        DragStep(current);
    }
}

// Starts a move only if the pixel shows the selected piece. Example: the piece stands at (2, 1, 3)
// over a surface at y 0 and is touched at (2.5, 1, 2.5). The foot point is (2, 0, 3), the height
// offset (0, 1, 0) and the grip offset (-0.5, -1, 0.5). A ray shifted by the grip passes through
// the foot point, so before snapping the piece stays where it was instead of jumping to the
// finger.
void InteriorDragController::RequestDrag(const Engine::Vector3& pixel) {
    const Hit hit = GetClosestColliderAtScreenPoint(pixel);
    if (!_selected || hit.piece != _selected.Get() || !_interiorDragCamera) {
        return;
    }
    if (_requireLongTapForMove && !_isSelectedByDrag) {
        return;
    }
    // Claims the gesture for the piece, so the camera leaves the view still while it moves.
    _interiorDragCamera->OnDragSceneObject();
    _currentlyDraggedInteriorObject = _selected;
    const Engine::Vector3 at = _selected->Transform().Position();
    _currentlyDraggedTransformPosition = _currentDragStartPos = at;
    _draggedTransformOffset = _draggedTransformHeightOffset = _draggedItemCustomOffset = {};
    Engine::Vector3 below = at;
    if (const std::optional<Engine::RaycastHit> surface =
            _interiorDragCamera->RaycastSurface({at, -_interiorDragCamera->RefPlane().normal})) {
        below = surface->point;
        _draggedTransformHeightOffset = at - below;
    }
    _draggedTransformOffset = below - hit.point;
    (void)ComputeDragPosition(*_selected, pixel);
}

// Shifts the finger's ray by the grip offset, meets it with the guide surface, then adds back the
// height and whatever else moved the piece. If the ray meets no surface, the piece's present
// position stands in and the normal keeps its default.
InteriorDragController::DragPosition
InteriorDragController::ComputeDragPosition(InteriorObject& piece,
                                            const Engine::Vector3& pixel) const {
    const Engine::Camera* camera = _interiorDragCamera->Camera();
    Engine::Vector3 surfacePoint = piece.Transform().Position();
    Engine::Vector3 normal;
    if (camera != nullptr) {
        Engine::Ray ray = camera->ScreenPointToRay(pixel);
        ray.origin = ray.origin + _draggedTransformOffset;
        if (const std::optional<Engine::RaycastHit> hit =
                _interiorDragCamera->RaycastSurface(ray)) {
            surfacePoint = hit->point;
            normal = hit->normal;
        }
    }
    const Engine::Vector3 wanted =
        surfacePoint + _draggedTransformHeightOffset + _draggedItemCustomOffset;
    return {ClampDragPosition(piece, wanted, normal, surfacePoint), normal};
}

float InteriorDragController::Snap(float value) const {
    return Engine::Mathf::Round(value / _snapUnitSize) * _snapUnitSize + _snapOffset;
}

Engine::Vector3
InteriorDragController::ClampDragPosition(InteriorObject& piece, const Engine::Vector3& position,
                                          const Engine::Vector3& normal,
                                          const Engine::Vector3& surfacePoint) const {
    Engine::Vector3 p{Snap(position.x), Snap(position.y), Snap(position.z)};
    // GetMotionBounds also resets the piece's scale to one, so this const method still touches the
    // piece.
    const Engine::Bounds bounds = piece.GetMotionBounds();
    const std::string& tag = piece.SceneObject()->Tag();
    if (tag == InteriorObjectPlacementType::Floor || tag == InteriorObjectPlacementType::Tabletop) {
        // The motion bounds of these kinds have no height, so the clamp below sets y to the room's
        // floor whatever is put here. FixPosition later lifts a tabletop piece onto its support.
        p.y = 0;
    } else if (tag == InteriorObjectPlacementType::Wall) {
        // The coordinate across the wall comes unsnapped from the surface, so the piece lies on
        // the wall while the other two follow the grid. A surface facing neither along x nor
        // towards -z leaves the piece where it is.
        if (std::abs(normal.x) > 0.9f) {
            p.x = surfacePoint.x;
        } else if (normal.z < -0.9f) {
            p.z = surfacePoint.z;
        } else {
            p = piece.Transform().Position();
        }
    }
    const Engine::Vector3 low = bounds.Min();
    const Engine::Vector3 high = bounds.Max();
    return {Engine::Mathf::Clamp(p.x, low.x, high.x), Engine::Mathf::Clamp(p.y, low.y, high.y),
            Engine::Mathf::Clamp(p.z, low.z, high.z)};
}

void InteriorDragController::DragStep(const Engine::Vector3& pixel) {
    const Engine::Ref<InteriorObject> piece = _currentlyDraggedInteriorObject;
    if (!piece || piece->IsDestroyed() || !_interiorDragCamera) {
        return;
    }
    // Whatever moved the piece since the last step keeps its share of the move.
    _draggedItemCustomOffset = _draggedItemCustomOffset + piece->Transform().Position()
                               - _currentlyDraggedTransformPosition;
    // The order matters: SetPosition may fall back to the last allowed place, and FixPosition then
    // turns a wall piece or sets a tabletop piece's height from where it stands.
    const DragPosition to = ComputeDragPosition(*piece, pixel);
    piece->SetPosition(to.position);
    piece->FixPosition(to.normal);
    // The selection can be removed during a move, so it is checked apart from the dragged piece.
    if (_selected) {
        // The dead zones are asked again about the position the fix settled on.
        _selected->SetPosition(_selected->Transform().Position());
    }
    // Read back rather than taken from `to`, since dead zones and the fix may have changed it.
    // Otherwise the next step would count that difference as an outside move.
    _currentlyDraggedTransformPosition = piece->Transform().Position();
}

RUNTIME_RECORD_CONVERSIONS(InteriorDragController)
ENGINE_COMPONENT_TYPE(InteriorDragController)

}  // namespace Game
