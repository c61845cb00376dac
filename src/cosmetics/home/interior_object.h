#pragma once

// A piece of the home's furnishing (a bed, a table, a carpet, a picture, a vase): a pooled
// product keyed by its product id. Its scene object's tag is its placement kind: "Floor" pieces
// stand on the room's floor (and may offer their top to others), "Wall" pieces hang on a wall,
// "Tabletop" pieces stand on the highest surface under them or on the floor. A piece keeps the
// last position at which it overlapped nothing, refuses positions inside the room set's dead
// zones, and carries the pieces standing on it.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cosmetics/home/home_products.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/bounds.h"
#include "platform/engine/color.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/behaviour_trigger.h"
#include "world/trigger_target.h"

namespace Engine {
class BoxCollider;
class MeshRenderer;
class NavMeshObstacle;
class PhysicMaterial;
class Rigidbody;
}  // namespace Engine

namespace Game {

class HomeRoom;
class InteriorObjectTrigger;

// The placement kinds with rules of their own, by tag.
namespace InteriorObjectPlacementType {
inline constexpr const char* Floor = "Floor";
inline constexpr const char* Wall = "Wall";
inline constexpr const char* Tabletop = "Tabletop";
}  // namespace InteriorObjectPlacementType

class InteriorObject final : public HomeProduct, public ITriggerTarget {
public:
    using Created = std::function<void(Engine::Ref<InteriorObject>)>;

    // The built-in physics material that marks a surface tabletop pieces may stand on.
    static constexpr const char* kSurfaceMaterial = "HomeTable";
    // The layer the surface cast looks at.
    static constexpr const char* kLayer = "InreriorObject";

    // A piece of `id` from the scene's factory, initialised at the pose in `room` (none: a piece
    // outside the rooms), then handed to `created`. Nothing happens without a factory or a
    // template.
    static void Create(const std::string& id, const Engine::Vector3& position,
                       const Engine::Quaternion& rotation, HomeRoom* room, Created created);

    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    void Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                    HomeRoom* room);

    // Selected pieces are tinted (red while they overlap another) and the room set shows the
    // guide planes of their kind; a piece deselected while overlapping goes back to its last
    // valid position.
    void Select(bool value);

    bool IsSelected() const { return _selected; }

    // Remembers the position as valid when the piece overlaps nothing, and so its attachments.
    void ValidatePosition();

    [[nodiscard]] bool HasValidPosition() const { return _validPosition.has_value(); }

    const std::optional<Engine::Vector3>& ValidPosition() const { return _validPosition; }

    // Moves the piece unless its box would touch a dead zone.
    void SetPosition(const Engine::Vector3& position);

    // Completes a move onto a surface of normal `normal`: a wall piece turns to face along a
    // wall's normal, a tabletop piece drops onto the highest surface under it.
    void FixPosition(const Engine::Vector3& normal);

    // Keeps the piece inside its motion bounds; a wall piece goes onto the back wall.
    void ClampBounds();

    // The box within which the piece's position may move in its room (its scale back to one).
    [[nodiscard]] Engine::Bounds GetMotionBounds();

    // Turns the piece about its vertical axis, then clamps it after the next physics step.
    void Rotate(float angle);

    // The placement bounce of the piece's model.
    void Bounce();

    // Stands the piece on `parent` (none: on the factory's object), keeping its world pose.
    void SetParent(InteriorObject* parent);

    // Lets go of the pieces standing on it and of its own parent, then goes back to its pool.
    void Destroy() override;

    void SetHighlight(const Engine::Color& color, float value);
    void SetHighlightColor(const Engine::Color& color);
    void SetHighlightValue(float value);

    // Red while the piece overlaps another, white otherwise.
    void UpdateCollisions(bool hasCollisions);

    // Whether the piece's box touches a dead zone of the room set.
    [[nodiscard]] bool IsIntersectsDeadZones() const;

    [[nodiscard]] bool HasCollisions() const;

    const Engine::Ref<Engine::BoxCollider>& Collider() const { return _collider; }

    // The room the piece belongs to; none for the shop's displays and the dropped packs.
    HomeRoom* Room() const;

    void SetRoom(HomeRoom* room);

    bool IsCarpet() const { return _isCarpet; }

    bool HasSurface() const { return _hasSurface; }

    InteriorObject* Parent() const { return _parent; }

    const std::set<InteriorObject*>& Attachments() const { return _attachments; }

    const Engine::Ref<Engine::NavMeshObstacle>& Obstacle() const { return _obstacle; }

    template <class Self = InteriorObject>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(HomeProduct::Fields<Self>(),
                              std::tuple{Field("_hasSurface", &Self::_hasSurface),
                                         Field("_isCarpet", &Self::_isCarpet),
                                         Field("_bounceTime", &Self::_bounceTime),
                                         Field("_bounceCurve", &Self::_bounceCurve),
                                         Field("_obstacle", &Self::_obstacle)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine RotateRoutine(float angle);
    Engine::Routine BounceRoutine();

    bool _hasSurface = false;
    bool _isCarpet = false;
    float _bounceTime = 0.5f;
    Engine::AnimationCurve _bounceCurve;
    Engine::Ref<InteriorObjectTrigger> _trigger;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;
    Engine::Ref<Engine::BoxCollider> _collider;
    Engine::Ref<Engine::NavMeshObstacle> _obstacle;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    std::optional<Engine::Vector3> _validPosition;
    Engine::Vector3 _previousPosition;
    Runtime::Event<ITriggerTarget&> _disabled;
    Engine::Ref<Engine::PhysicMaterial> _surfaceMaterial;
    bool _selected = false;
    // Not owned: the pieces live on their own objects and unhook each other when destroyed.
    InteriorObject* _parent = nullptr;
    std::set<InteriorObject*> _attachments;
    // Weak: the room lists its pieces.
    std::weak_ptr<HomeRoom> _room;
    // The surface cast's one buffer, shared by every piece.
    static std::array<Engine::RaycastHit, 10> _hits;
};

// The overlap detector of a piece: the other pieces inside its trigger; carpets never count.
class InteriorObjectTrigger final : public BehaviourTrigger<InteriorObject> {
public:
    [[nodiscard]] bool HasCollisions() const { return !Targets().empty(); }

    void SetInteriorObject(Engine::Ref<InteriorObject> piece) {
        _interiorObject = std::move(piece);
    }

    template <class Self = InteriorObjectTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_interiorObject", &Self::_interiorObject)};
    }

protected:
    bool IsValid(InteriorObject& other) override;
    void OnBeginInteraction(InteriorObject& other) override;
    void OnEndInteraction(InteriorObject& other) override;

private:
    Engine::Ref<InteriorObject> _interiorObject;
};

class InteriorObjectFactory final
    : public AddressableFactory<InteriorObjectFactory, InteriorObject, std::string> {};

RUNTIME_TYPE_NAME(InteriorObject, "Game.InteriorObject");
RUNTIME_TYPE_NAME(InteriorObjectTrigger, "Game.InteriorObjectTrigger");
RUNTIME_TYPE_NAME(InteriorObjectFactory, "Game.InteriorObjectFactory");

// The conversions of these components' fields compile once, in interior_object.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InteriorObject);
ENGINE_COMPONENT_TYPE_ELSEWHERE(InteriorObject);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InteriorObjectTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(InteriorObjectTrigger);

}  // namespace Game
