/*
 * Keeps a home piece's place, links and highlight consistent while it is loaded, selected, moved,
 * turned and removed. Create loads a piece through the factory and Initialize gives it a clean
 * state in its room. During a drag, SetPosition refuses dead zones and FixPosition then turns a
 * wall piece to its wall or sets a tabletop piece on the highest surface below, linking the two so
 * they move together. Select remembers a place without overlaps and returns to it if the piece is
 * let go while overlapping. The trigger class reports overlaps, which recolour the piece.
 */
#include "cosmetics/home/interior_object.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "cosmetics/home/home_room.h"
#include "cosmetics/home/home_room_set.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/physic_material.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "world/tint_properties.h"

namespace Game {

namespace {

using TintProperties::ColorToLerpId;
using TintProperties::LerpValueId;

constexpr Engine::Color kValid{1, 1, 1, 1};
constexpr Engine::Color kOverlapping{1, 0, 0, 1};

// Boxes overlap when they meet on every axis; touching faces count.
bool Touches(const Engine::Bounds& a, const Engine::Bounds& b) {
    const Engine::Vector3 minA = a.Min();
    const Engine::Vector3 maxA = a.Max();
    const Engine::Vector3 minB = b.Min();
    const Engine::Vector3 maxB = b.Max();
    return minA.x <= maxB.x && maxA.x >= minB.x && minA.y <= maxB.y && maxA.y >= minB.y
           && minA.z <= maxB.z && maxA.z >= minB.z;
}

}  // namespace

// One buffer serves the casts of all pieces, so FixPosition allocates nothing for its hits. It
// holds ten; a cast can't report more, and two casts must not use it at the same time.
std::array<Engine::RaycastHit, 10> InteriorObject::_hits;

// The piece arrives through a callback. `created` runs only after a piece has been placed; without
// a factory, or if the load yields nothing or the room is gone, it isn't called.
void InteriorObject::Create(const std::string& id, const Engine::Vector3& position,
                            const Engine::Quaternion& rotation, HomeRoom* room, Created created) {
    const auto set = HomeRoomFactorySet::Instance();
    if (!set || !set->InteriorObjectFactory()) {
        return;
    }
    // Held weakly, so a pending load doesn't keep a room alive.
    std::weak_ptr<HomeRoom> owner =
        room != nullptr ? Engine::Ref<HomeRoom>::From(room).Shared() : std::weak_ptr<HomeRoom>();
    // An empty weak pointer looks the same for "no room wanted" and "room gone", so the first case
    // is noted here.
    const bool outside = room == nullptr;
    set->InteriorObjectFactory()->Create(
        id, nullptr,
        [position, rotation, owner, outside,
         created = std::move(created)](Engine::Ref<InteriorObject> piece) {
            // The lock holds the room through Initialize and the callback.
            const std::shared_ptr<HomeRoom> room = owner.lock();
            // A room gone while the piece loaded takes no piece.
            if (!piece || (!outside && (!room || room->IsDestroyed()))) {
                if (piece) {
                    piece->Destroy();
                }
                return;
            }
            piece->Initialize(position, rotation, room.get());
            if (created) {
                created(piece);
            }
        });
}

// The box is settled first, as the obstacle copies its centre and size. The final loop then
// removes the other colliders, including those on inactive children.
void InteriorObject::Awake() {
    HomeProduct::Awake();
    _rigidbody = SceneObject()->GetComponent<Engine::Rigidbody>();
    _trigger = SceneObject()->GetComponent<InteriorObjectTrigger>();
    if (_trigger) {
        _trigger->SetInteriorObject(Engine::Ref<InteriorObject>::From(this));
    }
    _meshRenderers = SceneObject()->GetComponentsInChildren<Engine::MeshRenderer>(true);
    _collider = SceneObject()->GetComponent<Engine::BoxCollider>();
    if (_collider && SceneObject()->CompareTag(InteriorObjectPlacementType::Tabletop)) {
        Engine::Vector3 size = _collider->Size();
        // A height of 1 becomes 0.9, while 0.15 becomes 0.1 rather than 0.05, so the box keeps
        // some thickness. Its centre stays, leaving equal gaps above and below.
        size.y = std::max(size.y - 0.1f, 0.1f);
        _collider->SetSize(size);
    }
    // An obstacle already assigned is kept as it is. Wall pieces and carpets get none, so they
    // don't cut the navigation mesh.
    if (!_obstacle && !SceneObject()->CompareTag(InteriorObjectPlacementType::Wall) && !_isCarpet) {
        _obstacle = SceneObject()->AddComponent<Engine::NavMeshObstacle>();
        _obstacle->SetCarving(true);
        // The mesh is cut only once the piece has come to rest, not all along a drag.
        _obstacle->SetCarveOnlyStationary(true);
        _obstacle->SetCarvingMoveThreshold(0.1f);
        _obstacle->SetCarvingTimeToStationary(0.5f);
        _obstacle->SetShape(Engine::NavMeshObstacleShape::Box);
        if (_collider) {
            _obstacle->SetCenter(_collider->Center());
            _obstacle->SetSize(_collider->Size());
        }
    }
    // Loaded even for a piece without a surface: FixPosition compares other pieces' materials with
    // this one by identity to recognise a surface.
    _surfaceMaterial = Engine::Resources::Load<Engine::PhysicMaterial>(kSurfaceMaterial);
    if (_hasSurface && _collider) {
        _collider->SetSharedMaterial(_surfaceMaterial);
    }
    // One box stands for the piece: every other collider goes.
    for (const Engine::Ref<Engine::Collider>& other :
         SceneObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        if (other.Get() != static_cast<Engine::Collider*>(_collider.Get())) {
            Engine::Object::Destroy(other.Get());
        }
    }
}

void InteriorObject::OnEnable() {
    HomeProduct::OnEnable();
    Transform().SetLocalScale(Engine::Vector3::One());
}

void InteriorObject::OnDisable() {
    HomeProduct::OnDisable();
    _disabled.Raise(*this);
}

// Clears the link fields directly. SetParent would also move transforms under the factory, which
// isn't wanted while objects are being torn down.
void InteriorObject::OnDestroy() {
    // A piece destroyed with its scene leaves no link to itself behind.
    for (InteriorObject* attached :
         std::vector<InteriorObject*>(_attachments.begin(), _attachments.end())) {
        attached->_parent = nullptr;
    }
    _attachments.clear();
    if (_parent != nullptr) {
        _parent->_attachments.erase(this);
        _parent = nullptr;
    }
    HomeProduct::OnDestroy();
}

// Null when the room is gone or already destroyed but still referenced. The pointer doesn't own
// the room, so use it at once and don't store it.
HomeRoom* InteriorObject::Room() const {
    const std::shared_ptr<HomeRoom> room = _room.lock();
    return room && !room->IsDestroyed() ? room.get() : nullptr;
}

void InteriorObject::SetRoom(HomeRoom* room) {
    _room =
        room != nullptr ? Engine::Ref<HomeRoom>::From(room).Shared() : std::weak_ptr<HomeRoom>();
}

// Resets what an earlier use may have left. Links are cut before the move, because attached pieces
// are child transforms and would otherwise be carried along.
void InteriorObject::Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                HomeRoom* room) {
    SetParent(nullptr);
    // Iterates over a copy, since SetParent erases each piece from _attachments.
    for (InteriorObject* attached :
         std::vector<InteriorObject*>(_attachments.begin(), _attachments.end())) {
        attached->SetParent(nullptr);
    }
    _attachments.clear();
    _selected = false;
    Transform().SetPosition(position);
    Transform().SetRotation(rotation);
    // The start counts as the last allowed place, so a first move refused by a dead zone comes
    // back here. _validPosition stays empty until an overlap-free check, and without it
    // Select(false) restores nothing.
    _previousPosition = position;
    _validPosition.reset();
    if (_obstacle) {
        _obstacle->SetEnabled(true);
    }
    SetRoom(room);
}

bool InteriorObject::HasCollisions() const {
    return _trigger && _trigger->HasCollisions();
}

// Example: a piece selected without overlaps at (2, 0, 3) stores that place. If it is deselected
// while overlapping at (4, 0, 3), it goes back to (2, 0, 3), unless ValidatePosition accepted
// another place in between. The overlap is read once, before any such move, and also picks the
// colour.
void InteriorObject::Select(bool value) {
    const bool overlapping = HasCollisions();
    if (value && !_selected && !overlapping) {
        ValidatePosition();
    } else if (!value && _selected && _validPosition && overlapping) {
        Transform().SetPosition(*_validPosition);
    }
    _selected = value;
    SetHighlight(overlapping ? kOverlapping : kValid, value ? 0.4f : 0.0f);
    if (const auto set = HomeRoomSet::Instance()) {
        set->ShowColliders(SceneObject()->Tag());
    }
}

// Stores the present place, then does the same for the pieces standing on this one. An overlapping
// piece keeps its older place, and the pieces attached to it aren't visited.
void InteriorObject::ValidatePosition() {
    if (HasCollisions()) {
        return;
    }
    _validPosition = Transform().Position();
    for (InteriorObject* attached : _attachments) {
        attached->ValidatePosition();
    }
}

// Moves first and tests afterwards, because the dead zone test reads the box at its new place. A
// refused move returns to the last accepted position, so callers must read the transform to learn
// where the piece ended.
void InteriorObject::SetPosition(const Engine::Vector3& position) {
    Transform().SetPosition(position);
    if (_rigidbody) {
        _rigidbody->MovePosition(position);
    }
    if (IsIntersectsDeadZones()) {
        Transform().SetPosition(_previousPosition);
        // The body was given the refused target above, so it must be sent back together with the
        // transform.
        if (_rigidbody) {
            _rigidbody->MovePosition(_previousPosition);
        }
        return;
    }
    _previousPosition = position;
}

bool InteriorObject::IsIntersectsDeadZones() const {
    const auto set = HomeRoomSet::Instance();
    if (!set || !_collider) {
        return false;
    }
    const Engine::Bounds box = _collider->Bounds();
    // The test counts touching faces, so a piece flush against a dead zone is refused as well.
    return std::any_of(set->DeadZones().begin(), set->DeadZones().end(),
                       [&box](const Engine::Bounds& zone) { return Touches(box, zone); });
}

// Wall pieces turn to face along the normal: a wall's (1, 0, 0) has no upward part and is
// accepted, a floor's (0, 1, 0) is not. Tabletop pieces get a height and a parent, for which the
// normal isn't used. Other kinds are left alone.
void InteriorObject::FixPosition(const Engine::Vector3& normal) {
    if (SceneObject()->CompareTag(InteriorObjectPlacementType::Wall)) {
        // No normal (a drag step over no wall) gives no direction to face: the piece keeps its.
        if (normal.SqrMagnitude() > 1e-6f
            && Engine::Vector3::Dot(normal, Engine::Vector3::Up()) < 0.1f) {
            Transform().SetRotation(
                Engine::Quaternion::LookRotation(normal, Engine::Vector3::Up()));
        }
        return;
    }
    if (!SceneObject()->CompareTag(InteriorObjectPlacementType::Tabletop)) {
        return;
    }
    HomeRoom* room = Room();
    const Engine::Bounds roomBox = room != nullptr ? room->Bounds() : Engine::Bounds{};
    // The search starts from the room's floor, so a piece with no surface under it is set down
    // there without a parent.
    float height = roomBox.center.y - roomBox.extents.y;
    InteriorObject* parent = nullptr;
    Engine::Vector3 position = Transform().Position();
    const int count = Engine::Physics::RaycastNonAlloc(
        position + Engine::Vector3::Up() * 6.0f, Engine::Vector3::Down(), _hits,
        Engine::Mathf::Infinity, Engine::Layers::GetMask({kLayer}),
        // The pieces' boxes are their overlap triggers: the cast sees them whatever the default.
        Engine::QueryTriggerInteraction::Collide);
    // A single hit is the floor itself: only a cast through a surface looks further.
    if (count >= 2) {
        for (int i = 0; i < count; ++i) {
            const Engine::RaycastHit& hit = _hits[i];
            // Keeps the highest surface whatever the order of the hits: with surfaces at 1 and 2
            // over a floor at 0, the one at 2 wins and its piece becomes the parent. The Floor tag
            // also rules out the tabletop piece's own box, which the cast can meet.
            if (!hit.collider
                || !hit.collider->SceneObject()->CompareTag(InteriorObjectPlacementType::Floor)
                || !_surfaceMaterial
                || hit.collider->SharedMaterial().Get() != _surfaceMaterial.Get()
                || !(hit.point.y > height)) {
                continue;
            }
            height = hit.point.y;
            const Engine::Ref<InteriorObject> owner =
                hit.collider->SceneObject()->GetComponent<InteriorObject>();
            parent = owner ? owner.Get() : nullptr;
        }
    }
    // The buffer is shared: no collider outlives the cast in it.
    std::fill(_hits.begin(), _hits.begin() + count, Engine::RaycastHit{});
    position.y = height;
    Transform().SetPosition(position);
    // Done after the height is set, as SetParent keeps the world position. A null parent frees the
    // piece from the table it stood on before.
    SetParent(parent);
}

// The range is for the piece's position, not its box, and is rounded down to whole units from the
// room's centre. In a room of half width 5, a piece 2 wide gets 5 - 1 = 4. One 1 wide gets
// floor(4.5) = 4, plus 0.5 for its odd width, so 4.5. Both can then reach the wall exactly.
Engine::Bounds InteriorObject::GetMotionBounds() {
    HomeRoom* room = Room();
    const Engine::Bounds roomBox = room != nullptr ? room->Bounds() : Engine::Bounds{};
    const Engine::Vector3 c = roomBox.center;
    const Engine::Vector3 e = roomBox.extents;
    // The piece's own size, whatever its bounce left on its scale.
    Transform().SetLocalScale(Engine::Vector3::One());
    // World extents, so a turned piece is measured as it now lies.
    const Engine::Vector3 o = _collider ? _collider->Bounds().extents : Engine::Vector3::Zero();
    Engine::Vector3 range{std::floor(e.x - o.x), std::floor(e.y - o.y), std::floor(e.z - o.z)};
    if (SceneObject()->CompareTag(InteriorObjectPlacementType::Floor)
        || SceneObject()->CompareTag(InteriorObjectPlacementType::Tabletop)) {
        // With no height in the range and its centre on the floor, clamping to it sets y to floor
        // level.
        range.y = 0;
        // A piece of odd whole width sits between the grid's lines, half a unit further out.
        const auto odd = [](float size) {
            return static_cast<long long>(std::ceil(size)) % 2 != 0;
        };
        range.x += odd(2 * o.x) ? 0.5f : 0.0f;
        range.z += odd(2 * o.z) ? 0.5f : 0.0f;
        return {{c.x, c.y - e.y, c.z}, range};
    }
    if (SceneObject()->CompareTag(InteriorObjectPlacementType::Wall)) {
        // Along x and at the far z the range reaches the room's faces without the piece's size
        // taken off, because a wall piece's position lies on the wall's surface. Height and the
        // near z still leave room for the piece.
        return Engine::Bounds::FromMinMax({c.x - e.x, c.y - range.y, c.z - range.z},
                                          {c.x + e.x, c.y + range.y, c.z + e.z});
    }
    return {c, range};
}

// Brings the piece back into its range, then lets FixPosition settle its facing or height. A wall
// piece is put on the wall at the greatest z, facing -z.
void InteriorObject::ClampBounds() {
    const Engine::Bounds bounds = GetMotionBounds();
    const Engine::Vector3 min = bounds.Min();
    const Engine::Vector3 max = bounds.Max();
    Engine::Vector3 position = Transform().Position();
    // A piece wider than its room gives a negative range, and std::clamp needs ordered limits.
    // With half widths 1 for the room and 1.5 for the piece, the range is -0.5, so min is 0.5 and
    // max -0.5 from the centre; the upper limit is raised to 0.5 and the piece goes there.
    position = {std::clamp(position.x, min.x, std::max(min.x, max.x)),
                std::clamp(position.y, min.y, std::max(min.y, max.y)),
                std::clamp(position.z, min.z, std::max(min.z, max.z))};
    if (SceneObject()->CompareTag(InteriorObjectPlacementType::Wall)) {
        position.z = max.z;
        Transform().SetPosition(position);
        FixPosition({0, 0, -1});
        return;
    }
    Transform().SetPosition(position);
    FixPosition(Engine::Vector3::Up());
}

void InteriorObject::Rotate(float angle) {
    StartRoutine(RotateRoutine(angle));
}

Engine::Routine InteriorObject::RotateRoutine(float angle) {
    Transform().Rotate(Engine::Vector3::Up(), angle);
    // The physics step lets the box take up the new rotation before ClampBounds measures it. In a
    // room of half width 5, a piece 1 by 2 turned a quarter has its x range shrink from 4.5 to 4.
    co_yield Engine::WaitForFixedUpdate{};
    ClampBounds();
}

void InteriorObject::Bounce() {
    StartRoutine(BounceRoutine());
}

// Scales the first child rather than the piece, so the piece's own box and position stay put. A
// piece without children has nothing to animate.
Engine::Routine InteriorObject::BounceRoutine() {
    if (Transform().ChildCount() == 0) {
        co_return;
    }
    Engine::Transform& model = Transform().GetChild(0);
    float t = 0;
    // Time is added before the curve is read, so the last reading may lie past the end: with a
    // time of 0.25 and frames of 0.1 it is read at 0.1, 0.2 and 0.3. The reset after the loop
    // removes whatever scale that leaves.
    while (t < _bounceTime) {
        t += Engine::Time::DeltaTime();
        model.SetLocalScale(Engine::Vector3::One() * _bounceCurve.Evaluate(t));
        co_yield nullptr;
    }
    model.SetLocalScale(Engine::Vector3::One());
}

// Keeps both sides of the link and the transform hierarchy in step, holding the world pose.
// Without a parent the piece goes under the factory's transform, or to the top level if there is
// no factory.
void InteriorObject::SetParent(InteriorObject* parent) {
    if (_parent != nullptr && _parent != parent) {
        _parent->_attachments.erase(this);
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_attachments.insert(this);
        Transform().SetParent(&parent->Transform(), true);
        return;
    }
    const auto set = HomeRoomFactorySet::Instance();
    Engine::Transform* home =
        set && set->InteriorObjectFactory() ? &set->InteriorObjectFactory()->Transform() : nullptr;
    Transform().SetParent(home, true);
}

// Unlike OnDestroy, this moves the attached pieces out from under this transform first, so they
// don't share its fate.
void InteriorObject::Destroy() {
    for (InteriorObject* attached :
         std::vector<InteriorObject*>(_attachments.begin(), _attachments.end())) {
        attached->SetParent(nullptr);
    }
    _attachments.clear();
    if (_parent != nullptr) {
        _parent->_attachments.erase(this);
        _parent = nullptr;
    }
    HomeProduct::Destroy();
}

void InteriorObject::SetHighlight(const Engine::Color& color, float value) {
    SetHighlightColor(color);
    SetHighlightValue(value);
}

// Works on the renderers gathered in Awake, so pieces attached later keep their own colour.
// Entries that have since gone are skipped.
void InteriorObject::SetHighlightColor(const Engine::Color& color) {
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : _meshRenderers) {
        if (renderer) {
            for (const Engine::Ref<Engine::Material>& material : renderer->Materials()) {
                if (material) {
                    material->SetColor(ColorToLerpId(), color);
                }
            }
        }
    }
}

void InteriorObject::SetHighlightValue(float value) {
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : _meshRenderers) {
        if (renderer) {
            for (const Engine::Ref<Engine::Material>& material : renderer->Materials()) {
                if (material) {
                    material->SetFloat(LerpValueId(), value);
                }
            }
        }
    }
}

// Changes just the colour; the strength stays as Select left it, 0.4 while selected and 0
// otherwise.
void InteriorObject::UpdateCollisions(bool hasCollisions) {
    SetHighlightColor(hasCollisions ? kOverlapping : kValid);
}

// A piece doesn't overlap itself, and a carpet on either side doesn't count, so furniture may
// stand on it. Without an owner nothing counts.
bool InteriorObjectTrigger::IsValid(InteriorObject& other) {
    return _interiorObject && &other != _interiorObject.Get() && !other.IsCarpet()
           && !_interiorObject->IsCarpet();
}

void InteriorObjectTrigger::OnBeginInteraction(InteriorObject& other) {
    (void)other;
    if (_interiorObject) {
        _interiorObject->UpdateCollisions(HasCollisions());
    }
}

// Asks for the remaining overlaps instead of assuming none: a piece that overlapped two others and
// leaves one must stay red. This needs HasCollisions to reflect the change by the time it is
// called.
void InteriorObjectTrigger::OnEndInteraction(InteriorObject& other) {
    (void)other;
    if (_interiorObject) {
        _interiorObject->UpdateCollisions(HasCollisions());
    }
}

RUNTIME_RECORD_CONVERSIONS(InteriorObject)
ENGINE_COMPONENT_TYPE(InteriorObject)
RUNTIME_RECORD_CONVERSIONS(InteriorObjectTrigger)
ENGINE_COMPONENT_TYPE(InteriorObjectTrigger)

}  // namespace Game
