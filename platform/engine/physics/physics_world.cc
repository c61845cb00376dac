/*
 * Runs the simulation on Bullet and keeps Bullet's objects in line with the scene. Components
 * report through World::Changed and Forget, which mark or drop their records; Sync, which steps
 * and queries call first, compares change stamps and rebuilds or moves what differs. A fixed step
 * then simulates, writes moved bodies back to their transforms, removes broken joints and delivers
 * messages by comparing the pairs touching now with the previous ones. Records own their Bullet
 * objects, and those point back at them by user pointer, so an object must leave Bullet before its
 * record is freed.
 */
#include "platform/engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <unordered_map>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/character_joint.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Engine::Physics {

namespace {

// Contact points this close (or overlapping) count as touching.
constexpr float kTouching = 1e-3f;
// The length of an unlimited ray or sweep.
constexpr float kUnlimited = 100000.0f;
// The collision margin of boxes; BuildShape lowers it for boxes thinner than this.
constexpr float kBoxMargin = 0.01f;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Normalised because a quaternion made by multiplying others drifts from unit length. A pose holds
// no scale; that goes into the shapes.
btTransform Pose(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(Quaternion::Normalize(rotation)), ToBullet(position));
}

// Equal up to the rounding of composing poses.
bool SamePose(const btTransform& a, const btTransform& b) {
    return FromBullet(a.getOrigin()) == FromBullet(b.getOrigin())
           && FromBullet(a.getRotation()) == FromBullet(b.getRotation());
}

// Tags in btCollisionObject::getUserIndex, telling what its user pointer points at.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
// Marks the temporary object of an overlap query; Describe and EntryOf find no collider for it.
constexpr int kQueryObject = 3;

// How a collider moves, judged by its live attached body: without one it is static, a kinematic
// one follows its transform, a dynamic one is moved by the simulation.
enum class BodyKind {
    None,
    Kinematic,
    Dynamic
};

// The one owner of the world. Get fills it, Find reads it without filling it, and the reset below
// empties it, after which Get builds a new world.
std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> world;
    return world;
}

RUNTIME_PROCESS_RESET(Engine, [] { Instance().reset(); });

// Calls `call` on the components of `object` that are a Listener. The listener classes are not
// components themselves, so dynamic_cast has to cross over to them. Exceptions are caught per
// listener, which lets the rest still run.
template <class Listener, class Call>
void Notify(SceneObject& object, const Call& call) {
    // A copy: a listener may add or remove components.
    const auto components = object.Components();
    for (const auto& component : components) {
        // An earlier listener in this loop may have destroyed it.
        if (component->IsDestroyed()) {
            continue;
        }
        if (auto* listener = dynamic_cast<Listener*>(component.get())) {
            try {
                call(*listener);
            } catch (...) {
                Runtime::Console::LogException(std::current_exception());
            }
        }
    }
}

}  // namespace

// The records behind World: an Entry per collider, a Body per moving rigidbody, a Joint per
// character joint. They are held by unique_ptr, so their addresses stay put while the vectors
// grow; the lookup maps and Bullet's user pointers depend on that.
struct World::Impl {
    struct Body;

    // One collider as it was last given to Bullet; Sync compares these values with the component
    // to see whether it must be attached anew. A solid collider in a body's compound has `owner`
    // and no `object`; a trigger of such a body has `carrier` and an `object`.
    struct Entry {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;  // the live attached body at the last sync
        BodyKind kind = BodyKind::None;
        bool trigger = false;
        int layer = 0;
        bool dirty = true;
        // Set while the collider is a child of a moving body's compound shape.
        Body* owner = nullptr;
        // Set while the collider is a trigger that a moving body carries.
        Body* carrier = nullptr;
        // The pose that went into the compound, kept to notice when the collider moves within its
        // body.
        btTransform childPose;
        // Set while the collider is an object of its own in the world.
        std::unique_ptr<btCollisionObject> object;
        // Owned here even when a compound uses it, since Bullet holds plain pointers to shapes.
        std::unique_ptr<btCollisionShape> shape;
        // A mesh shape reads its triangles from here and keeps no copy, so they must live as long
        // as it is in use.
        std::unique_ptr<btTriangleMesh> triangles;
        ColliderShape described;
        std::uint64_t syncedStamp = 0;
    };

    // A rigidbody the simulation moves. The record appears when its first collider attaches, and
    // `rigid` follows at the body stage of a sync, so a record without `rigid` is a normal state
    // between changes.
    struct Body {
        Rigidbody* body = nullptr;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> rigid;
        // The solid colliders, in the order of the compound's children; EntryOf turns a child
        // index into a collider by it.
        std::vector<Entry*> children;
        // Its trigger colliders: objects of their own that follow it. A body that carries only
        // triggers still moves (a flying projectile), with no shape of its own.
        std::vector<Entry*> triggers;
        // The transform's stamp after the last write-back; another stamp means it was moved.
        std::uint64_t writtenStamp = 0;
        // The layer of the body's own object, which the pair filter uses for the whole compound.
        int layer = 0;
        // Set while its component is being destroyed: nothing of the component is touched.
        bool destroyed = false;
    };

    // `constraint` is null while the joint cannot act, for instance when one of its bodies is not
    // simulated.
    struct Joint {
        CharacterJoint* joint = nullptr;
        std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
        bool dirty = true;
    };

    // Pairs by the instance ids of their colliders, lower first.
    using PairKey = std::pair<int, int>;

    // One touching pair; `a` has the lower instance id. The contact normals point from `b` towards
    // `a`, and Deliver turns them round for the other side.
    struct Touch {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        std::vector<ContactPoint> contactsOfA;
    };

    // Asks the rules again at each step, because the broadphase asks when a pair begins to
    // overlap. A body that stops detecting collisions is thus ignored in pairs that already exist.
    class Dispatcher final : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration* configuration, Impl& impl)
            : btCollisionDispatcher(configuration)
            , _impl(impl) {}

        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            return btCollisionDispatcher::needsCollision(a, b) && _impl.ObjectsMayTouch(a, b);
        }

    private:
        Impl& _impl;
    };

    // Replaces Bullet's group and mask test when two bounding boxes begin to overlap, so that
    // MayTouch decides.
    class PairFilter final : public btOverlapFilterCallback {
    public:
        explicit PairFilter(Impl& impl) : _impl(impl) {}

        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            return _impl.ObjectsMayTouch(static_cast<const btCollisionObject*>(a->m_clientObject),
                                         static_cast<const btCollisionObject*>(b->m_clientObject));
        }

    private:
        Impl& _impl;
    };

    // The order of these members matters: the world keeps pointers to the dispatcher, broadphase,
    // solver and configuration, so they are built before it and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration, *this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter{*this};

    // Colliders, bodies and joints in the order they joined, so that Bullet sees them in a
    // deterministic order.
    std::vector<std::unique_ptr<Entry>> entries;
    // Keyed by the address of the common base, so a component can be found while it is being
    // destroyed, when dynamic_cast no longer reaches its derived class.
    std::unordered_map<const PhysicsComponent*, Entry*> entryOf;
    std::vector<std::unique_ptr<Body>> bodies;
    std::unordered_map<const PhysicsComponent*, Body*> bodyOf;
    std::vector<std::unique_ptr<Joint>> joints;
    // The pairs of the last step, less those whose collider has left since; Deliver compares the
    // new step with it.
    std::map<PairKey, Touch> touching;

    // Makes the next Sync do its work even when no stamp has changed.
    bool structureDirty = true;
    unsigned syncedMatrix = 0;
    std::uint64_t syncedStamp = 0;
    std::uint64_t syncedHierarchy = 0;

    Impl() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(ToBullet(Gravity()));
    }

    // Constraints leave first, since they refer to bodies that Detach may take away.
    ~Impl() {
        for (auto& joint : joints) {
            RemoveConstraint(*joint);
        }
        for (auto& entry : entries) {
            Detach(*entry);
        }
    }

    // An attached body that is not live counts as none, so its colliders behave as static.
    static Rigidbody* LiveBodyOf(const Collider& collider) {
        Ref<Rigidbody> body = collider.AttachedRigidbody();
        return body && body->IsLive() ? body.Get() : nullptr;
    }

    // --- Rules -----------------------------------------------------------------------------

    // Whether two colliders may touch and report each other.
    static bool MayTouch(const Entry& a, const Entry& b) {
        // Colliders of one body form a rigid whole and do not touch each other.
        if (a.body != nullptr && a.body == b.body) {
            return false;
        }
        if ((a.body != nullptr && !a.body->DetectCollisions())
            || (b.body != nullptr && !b.body->DetectCollisions())) {
            return false;
        }
        if (!Layers::Collide(a.layer, b.layer)) {
            return false;
        }
        // A trigger needs a body, dynamic or kinematic, on at least one side; a zone around a
        // plain wall stays silent.
        if (a.trigger || b.trigger) {
            return a.kind != BodyKind::None || b.kind != BodyKind::None;
        }
        // Solid contact needs a side that can be pushed: kinematic against static, or against
        // kinematic, gives nothing.
        return a.kind == BodyKind::Dynamic || b.kind == BodyKind::Dynamic;
    }

    // The same for Bullet's objects; a moving body's compound stands for all its colliders.
    bool ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) const {
        Entry bodyA;
        Entry bodyB;
        const Entry* entryA = Describe(a, bodyA);
        const Entry* entryB = Describe(b, bodyB);
        return entryA != nullptr && entryB != nullptr && MayTouch(*entryA, *entryB);
    }

    // Gives the rules something to judge: a collider's own entry, or `scratch` filled in for a
    // moving body. There `trigger` stays false, as a compound holds solid colliders only. Other
    // tags give null, which ObjectsMayTouch refuses.
    static const Entry* Describe(const btCollisionObject* object, Entry& scratch) {
        if (object->getUserIndex() == kColliderObject) {
            return static_cast<const Entry*>(object->getUserPointer());
        }
        if (object->getUserIndex() == kBodyObject) {
            const auto* body = static_cast<const Body*>(object->getUserPointer());
            scratch.body = body->body;
            scratch.kind = BodyKind::Dynamic;
            scratch.layer = body->layer;
            return &scratch;
        }
        return nullptr;
    }

    // The collider of a Bullet object, or of the compound's child `childIndex`.
    static Entry* EntryOf(const btCollisionObject* object, int childIndex) {
        // Such an object holds one collider, so the index does not matter; for a mesh it is a
        // triangle number.
        if (object->getUserIndex() == kColliderObject) {
            return static_cast<Entry*>(object->getUserPointer());
        }
        if (object->getUserIndex() == kBodyObject) {
            const auto* body = static_cast<const Body*>(object->getUserPointer());
            if (childIndex >= 0 && childIndex < static_cast<int>(body->children.size())) {
                return body->children[static_cast<std::size_t>(childIndex)];
            }
            // With one child the answer is clear without an index; with several it is not, and
            // callers skip the contact.
            return body->children.size() == 1 ? body->children.front() : nullptr;
        }
        return nullptr;
    }

    // --- Shapes ----------------------------------------------------------------------------

    static void BuildShape(Entry& entry, const ColliderShape& shape) {
        entry.triangles.reset();
        switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
            // The margin must not exceed the smallest half extent: a box 0.01 thick gets a margin
            // of 0.005.
            box->setMargin(std::min(kBoxMargin, std::min({shape.halfExtents.x, shape.halfExtents.y,
                                                          shape.halfExtents.z})));
            entry.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere:
            entry.shape = std::make_unique<btSphereShape>(shape.radius);
            break;
        case ColliderShape::Kind::Capsule: {
            // `height` includes the round ends and Bullet wants the straight part: height 2 with
            // radius 0.5 leaves 1. Ends that meet or overlap leave 0, a sphere.
            const float cylinder = std::max(0.0f, shape.height - 2 * shape.radius);
            if (shape.axis == 0) {
                entry.shape = std::make_unique<btCapsuleShapeX>(shape.radius, cylinder);
            } else if (shape.axis == 2) {
                entry.shape = std::make_unique<btCapsuleShapeZ>(shape.radius, cylinder);
            } else {
                entry.shape = std::make_unique<btCapsuleShape>(shape.radius, cylinder);
            }
            break;
        }
        case ColliderShape::Kind::Mesh: {
            entry.triangles = std::make_unique<btTriangleMesh>();
            const auto& vertices = shape.mesh->Vertices();
            const auto& indices = shape.mesh->Triangles();
            // The condition leaves out an incomplete triangle at the end of the list.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                auto corner = [&](std::size_t k) {
                    return ToBullet(Vector3::Scale(
                        vertices[static_cast<std::size_t>(indices[i + k])], shape.meshScale));
                };
                entry.triangles->addTriangle(corner(0), corner(1), corner(2));
            }
            // Without triangles there is no shape, and Attach keeps the collider out of Bullet.
            if (entry.triangles->getNumTriangles() == 0) {
                entry.shape.reset();
                entry.triangles.reset();
                return;
            }
            entry.shape = std::make_unique<btBvhTriangleMeshShape>(entry.triangles.get(), true);
            break;
        }
        }
    }

    // --- Structure -------------------------------------------------------------------------

    Entry& EntryFor(Collider& collider) {
        // A second report of the same collider finds its record instead of adding a twin.
        auto it = entryOf.find(&collider);
        if (it != entryOf.end()) {
            return *it->second;
        }
        auto entry = std::make_unique<Entry>();
        entry->collider = &collider;
        Entry& added = *entry;
        entries.push_back(std::move(entry));
        entryOf.emplace(&collider, &added);
        return added;
    }

    Body& BodyFor(Rigidbody& rigidbody) {
        auto it = bodyOf.find(&rigidbody);
        if (it != bodyOf.end()) {
            return *it->second;
        }
        auto body = std::make_unique<Body>();
        body->body = &rigidbody;
        Body& added = *body;
        bodies.push_back(std::move(body));
        bodyOf.emplace(&rigidbody, &added);
        return added;
    }

    // Takes the collider out of Bullet (its own object, or its body's compound).
    void Detach(Entry& entry) {
        if (entry.object != nullptr) {
            world.removeCollisionObject(entry.object.get());
            entry.object.reset();
        }
        if (entry.owner != nullptr) {
            // The compound holds this child's shape, and taking it out shifts the indices of later
            // children, so the whole compound is dropped rather than edited.
            std::erase(entry.owner->children, &entry);
            DropBodyObject(*entry.owner);
            entry.owner = nullptr;
        }
        if (entry.carrier != nullptr) {
            std::erase(entry.carrier->triggers, &entry);
            entry.carrier = nullptr;
        }
    }

    // Takes a moving body out of Bullet; it is rebuilt from its children at the next sync.
    void DropBodyObject(Body& body) {
        // Constraints point at rigid bodies, so they go before `rigid` does. The joints of other
        // bodies are taken out as well; marked dirty, they are built again by the joint stage of a
        // sync.
        for (auto& joint : joints) {
            RemoveConstraint(*joint);
            joint->dirty = true;
        }
        if (body.rigid != nullptr) {
            world.removeRigidBody(body.rigid.get());
            // During destruction the derived part of the component is already gone, so its
            // velocity fields must not be written.
            if (!body.destroyed) {
                // Kept for the body's next life in the world.
                body.body->_velocity = FromBullet(body.rigid->getLinearVelocity());
                body.body->_angularVelocity = FromBullet(body.rigid->getAngularVelocity());
            }
            body.rigid.reset();
        }
        // After `rigid`, which used it as its shape.
        body.compound.reset();
        structureDirty = true;
    }

    void RemoveEntry(const PhysicsComponent& collider) {
        // Forget calls this for bodies and joints too; they are not in the map, and nothing
        // happens.
        auto it = entryOf.find(&collider);
        if (it == entryOf.end()) {
            return;
        }
        Entry* entry = it->second;
        Detach(*entry);
        entryOf.erase(it);
        std::erase_if(entries, [entry](const auto& each) { return each.get() == entry; });
        // Without a remembered pair there is no exit, and a collider that returns while still
        // inside enters again.
        ForgetPairsOf(collider.InstanceId());
    }

    // Every collider re-reads its attached body, and every joint its bodies, at the next sync.
    void BodiesChanged() {
        for (auto& entry : entries) {
            entry->dirty = true;
        }
        for (auto& joint : joints) {
            joint->dirty = true;
        }
        structureDirty = true;
    }

    void RemoveBody(const PhysicsComponent& rigidbody, bool destroyed) {
        auto it = bodyOf.find(&rigidbody);
        if (it == bodyOf.end()) {
            return;
        }
        Body* body = it->second;
        // Set before the children are detached, because Detach leads to DropBodyObject, which
        // checks it.
        body->destroyed = destroyed;
        // Over a copy, as Detach erases from `children`.
        for (Entry* child : std::vector(body->children)) {
            Detach(*child);
        }
        // The triggers keep their own objects until they are attached afresh; the link is cut now
        // because the record is about to be freed.
        for (Entry* trigger : body->triggers) {
            trigger->carrier = nullptr;
            trigger->dirty = true;
        }
        // Needed for a body that carries only triggers. Where children were detached, `rigid` is
        // already gone and the velocities are saved.
        DropBodyObject(*body);
        bodyOf.erase(it);
        std::erase_if(bodies, [body](const auto& each) { return each.get() == body; });
    }

    void RemoveJoint(const PhysicsComponent& joint) {
        for (auto& each : joints) {
            if (each->joint == &joint) {
                RemoveConstraint(*each);
            }
        }
        std::erase_if(joints, [&joint](const auto& each) { return each->joint == &joint; });
    }

    void ForgetPairsOf(int instanceId) {
        std::erase_if(touching, [instanceId](const auto& pair) {
            return pair.first.first == instanceId || pair.first.second == instanceId;
        });
    }

    // Puts the collider into Bullet as what it is now.
    void Attach(Entry& entry) {
        // The entry must be detached by now, or its old object would be freed while Bullet still
        // points at it.
        Collider& collider = *entry.collider;
        const Collider::Frame frame = collider.WorldFrame();
        const ColliderShape shape = collider.Shape(frame.scale);
        entry.body = LiveBodyOf(collider);
        entry.kind = entry.body == nullptr       ? BodyKind::None
                     : entry.body->IsKinematic() ? BodyKind::Kinematic
                                                 : BodyKind::Dynamic;
        entry.trigger = collider.IsTrigger();
        entry.layer = collider.SceneObject()->Layer();
        entry.described = shape;
        BuildShape(entry, shape);
        entry.syncedStamp = collider.Transform().WorldChangeStamp();
        entry.dirty = false;
        // Stays known but out of Bullet. It is no longer dirty, so it is not retried until
        // something changes.
        if (entry.shape == nullptr) {
            return;
        }
        // Solid colliders of a moving body are its shape; every other collider is an object of
        // its own that follows its transform.
        const bool child = entry.kind == BodyKind::Dynamic && !entry.trigger
                           && shape.kind != ColliderShape::Kind::Mesh;
        if (child) {
            Body& body = BodyFor(*entry.body);
            // The old compound lacks this child; SyncBody builds a new one later in the same sync.
            DropBodyObject(body);
            body.children.push_back(&entry);
            entry.owner = &body;
            return;
        }
        // The body must know its triggers, since one with nothing else still has to be simulated.
        if (entry.kind == BodyKind::Dynamic && entry.trigger) {
            Body& carrier = BodyFor(*entry.body);
            carrier.triggers.push_back(&entry);
            entry.carrier = &carrier;
            structureDirty = true;
        }
        entry.object = std::make_unique<btCollisionObject>();
        entry.object->setCollisionShape(entry.shape.get());
        entry.object->setUserIndex(kColliderObject);
        entry.object->setUserPointer(&entry);
        // A solid mesh on a dynamic body gets here too, as Bullet's triangle mesh shape is not
        // meant to be moved by the simulation; it follows its transform as a kinematic object.
        int flags = entry.kind == BodyKind::None ? btCollisionObject::CF_STATIC_OBJECT
                                                 : btCollisionObject::CF_KINEMATIC_OBJECT;
        if (entry.trigger) {
            // Contacts are still found, which the messages need, but they push nothing.
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        entry.object->setCollisionFlags(flags);
        if (entry.kind != BodyKind::None) {
            // Kept awake, since Bullet skips pairs in which both objects sleep.
            entry.object->setActivationState(DISABLE_DEACTIVATION);
        }
        // Set before adding, because adding computes the bounding box from it.
        entry.object->setWorldTransform(Pose(frame.position, frame.rotation));
        world.addCollisionObject(entry.object.get());
    }

    // The pose of a moving body's collider relative to the body.
    static btTransform ChildPose(const Entry& entry, const Transform& bodyTransform) {
        // Takes the body's position and rotation out: with an unrotated body at z -1, a collider
        // at z 0 gets the offset 1. Offsets stay in world units, since Bullet's bodies have no
        // scale.
        const Collider::Frame frame = entry.collider->WorldFrame();
        const Quaternion unrotate = Quaternion::Inverse(bodyTransform.Rotation());
        return Pose(unrotate * (frame.position - bodyTransform.Position()),
                    unrotate * frame.rotation);
    }

    // Makes the rigid body from the children at their current poses. The children's shapes must
    // exist, which holds because SyncBody runs after the colliders are attached.
    void BuildBodyObject(Body& body) {
        Rigidbody& rigidbody = *body.body;
        Transform& transform = rigidbody.Transform();
        body.compound = std::make_unique<btCompoundShape>(false);
        for (Entry* child : body.children) {
            child->childPose = ChildPose(*child, transform);
            body.compound->addChildShape(child->childPose, child->shape.get());
        }
        btVector3 inertia(0, 0, 0);
        body.compound->calculateLocalInertia(rigidbody.Mass(), inertia);
        // No motion state is given: WriteBack reads the pose from the body itself.
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody.Mass(), nullptr,
                                                      body.compound.get(), inertia);
        info.m_startWorldTransform = Pose(transform.Position(), transform.Rotation());
        body.rigid = std::make_unique<btRigidBody>(info);
        body.rigid->setUserIndex(kBodyObject);
        body.rigid->setUserPointer(&body);
        body.layer = rigidbody.SceneObject()->Layer();
        // Before addRigidBody, which would otherwise give the body the world's gravity.
        ApplyBodySettings(body);
        world.addRigidBody(body.rigid.get());
        // Restores what DropBodyObject saved, so a rebuild does not stop the body.
        body.rigid->setLinearVelocity(ToBullet(rigidbody._velocity));
        body.rigid->setAngularVelocity(ToBullet(rigidbody._angularVelocity));
        // This pose is already in Bullet; without the stamp the next sync would take it for a move
        // by game code.
        body.writtenStamp = transform.WorldChangeStamp();
    }

    void ApplyBodySettings(Body& body) {
        Rigidbody& rigidbody = *body.body;
        btRigidBody& rigid = *body.rigid;
        // Gravity differs per body through UseGravity, so Bullet must not overwrite it with the
        // world's.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(rigidbody.UseGravity() ? ToBullet(Gravity()) : btVector3(0, 0, 0));
        rigid.setAngularFactor(rigidbody.FreezeRotation() ? 0.0f : 1.0f);
    }

    // --- Joints ----------------------------------------------------------------------------

    Joint* JointEntry(const CharacterJoint& joint) const {
        for (const auto& each : joints) {
            if (each->joint == &joint) {
                return each.get();
            }
        }
        return nullptr;
    }

    void RemoveConstraint(Joint& joint) {
        if (joint.constraint != nullptr) {
            world.removeConstraint(joint.constraint.get());
            joint.constraint.reset();
        }
    }

    // Null for a body that Bullet does not simulate: none, not live, kinematic, or without a built
    // `rigid`.
    btRigidBody* MovingRigid(const Rigidbody* body) {
        if (body == nullptr || !body->IsLive() || body->IsKinematic()) {
            return nullptr;
        }
        auto it = bodyOf.find(body);
        return it != bodyOf.end() ? it->second->rigid.get() : nullptr;
    }

    // A frame whose x axis is `axis` and y axis `swingAxis` (made perpendicular), at `origin`.
    static btTransform JointFrame(const Vector3& origin, const Vector3& axis,
                                  const Vector3& swingAxis, const Quaternion& rotation) {
        Vector3 x = axis.Normalized();
        if (x.SqrMagnitude() == 0) {
            x = Vector3::Right();
        }
        // Removing the part along x makes y perpendicular: axis (1,0,0) with swing axis (1,1,0)
        // gives y (0,1,0).
        Vector3 y = Vector3::ProjectOnPlane(swingAxis, x).Normalized();
        if (y.SqrMagnitude() == 0) {
            // The swing axis was zero or parallel to x. For x (1,0,0) this gives (0,1,0).
            y = Vector3::Cross(Vector3::Forward(), x).Normalized();
        }
        const Vector3 z = Vector3::Cross(x, y);
        // btMatrix3x3 takes its values row by row, so x, y and z become the columns.
        btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        btTransform frame(basis, ToBullet(origin));
        return btTransform(ToBullet(rotation)) * frame;
    }

    void BuildConstraint(Joint& entry) {
        CharacterJoint& joint = *entry.joint;
        // Cleared first: a joint that cannot act now waits until it is marked again instead of
        // being retried at each sync.
        entry.dirty = false;
        if (!joint.IsLive()) {
            return;
        }
        Ref<Rigidbody> own = joint.SceneObject()->GetComponent<Rigidbody>();
        btRigidBody* a = MovingRigid(own.Get());
        const Rigidbody* connected = joint.ConnectedBody() ? joint.ConnectedBody().Get() : nullptr;
        btRigidBody* b = connected != nullptr ? MovingRigid(connected) : nullptr;
        // A connected body that is not simulated leaves the joint idle, unlike no connected body
        // at all, which ties it to the world.
        if (a == nullptr || (connected != nullptr && b == nullptr)) {
            return;
        }
        const Transform& transform = joint.Transform();
        // Bullet's frames know no scale, so it is applied here: an anchor of 0.5 under scale 2
        // becomes 1.
        const Vector3 anchorInA = Vector3::Scale(transform.LossyScale(), joint.Anchor());
        const btTransform frameA =
            JointFrame(anchorInA, joint.Axis(), joint.SwingAxis(), Quaternion::Identity());
        const btTransform anchorInWorld = a->getWorldTransform() * frameA;
        btTransform frameB;
        if (b != nullptr) {
            // A's frame seen from B, so the present relative pose of the bodies counts as the
            // joint's zero.
            frameB = b->getWorldTransform().inverse() * anchorInWorld;
            if (joint.AutoConfigureConnectedAnchor()) {
                // Kept in the connected object's own units, so the scale is divided out: 1 under
                // scale 2 is stored as 0.5.
                joint._connectedAnchor = Vector3::Scale(
                    FromBullet(frameB.getOrigin()), {1 / connected->Transform().LossyScale().x,
                                                     1 / connected->Transform().LossyScale().y,
                                                     1 / connected->Transform().LossyScale().z});
            } else {
                frameB.setOrigin(ToBullet(
                    Vector3::Scale(connected->Transform().LossyScale(), joint.ConnectedAnchor())));
            }
            entry.constraint =
                std::make_unique<btGeneric6DofSpring2Constraint>(*a, *b, frameA, frameB);
        } else {
            frameB = anchorInWorld;
            if (!joint.AutoConfigureConnectedAnchor()) {
                // With no connected body the anchor is a point in the world.
                frameB.setOrigin(ToBullet(joint.ConnectedAnchor()));
            } else {
                joint._connectedAnchor = FromBullet(anchorInWorld.getOrigin());
            }
            // A joint to the world: the fixed frame is A's, the body's is B's.
            entry.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a, frameA);
            entry.constraint->setFrames(frameB, frameA);
        }
        btGeneric6DofSpring2Constraint& constraint = *entry.constraint;
        // Equal limits lock an axis, so the two anchors are held together.
        constraint.setLinearLowerLimit(btVector3(0, 0, 0));
        constraint.setLinearUpperLimit(btVector3(0, 0, 0));
        const float radians = Mathf::Deg2Rad;
        // Twist about x has separate low and high limits; the swings about y and z reach equally
        // far either way. A Swing1Limit of 30 allows -30 to 30 degrees, about 0.52 radians.
        constraint.setAngularLowerLimit(btVector3(joint.LowTwistLimit() * radians,
                                                  -joint.Swing1Limit() * radians,
                                                  -joint.Swing2Limit() * radians));
        constraint.setAngularUpperLimit(btVector3(joint.HighTwistLimit() * radians,
                                                  joint.Swing1Limit() * radians,
                                                  joint.Swing2Limit() * radians));
        // Bullet compares an impulse per step, so the force is multiplied by the step: 100 over
        // 0.02 s is 2. An infinite force keeps Bullet's default, which does not break.
        if (std::isfinite(joint.BreakForce())) {
            constraint.setBreakingImpulseThreshold(joint.BreakForce() * Time::FixedDeltaTime());
        }
        // `true` stops the two linked bodies from colliding with each other.
        world.addConstraint(&constraint, true);
    }

    // --- Sync ------------------------------------------------------------------------------

    void Sync() {
        // Works in stages that build on each other: colliders are attached, objects moved, bodies
        // built from their children, and joints made last because they need the rigid bodies.
        const bool hierarchyChanged = Transform::LatestHierarchyStamp() != syncedHierarchy;
        // Pairs the broadphase refused are only asked again when their objects join anew.
        const bool matrixChanged = Layers::MatrixVersion() != syncedMatrix;
        // The cheap way out for repeated queries, when nothing was reported, moved, reparented or
        // regrouped.
        if (!structureDirty && !hierarchyChanged && !matrixChanged
            && Transform::LatestChangeStamp() == syncedStamp) {
            return;
        }
        for (auto& entry : entries) {
            // A new parent can mean another attached body, and a new layer matrix needs the
            // objects to join again, so both attach all colliders afresh.
            if (entry->dirty || hierarchyChanged || matrixChanged || NeedsReattach(*entry)) {
                Detach(*entry);
                Attach(*entry);
            }
        }
        for (auto& entry : entries) {
            if (entry->object != nullptr) {
                SyncObject(*entry);
            }
        }
        for (auto& body : bodies) {
            SyncBody(*body);
        }
        for (auto& joint : joints) {
            if (joint->dirty) {
                RemoveConstraint(*joint);
                BuildConstraint(*joint);
            }
        }
        structureDirty = false;
        syncedStamp = Transform::LatestChangeStamp();
        syncedHierarchy = Transform::LatestHierarchyStamp();
        syncedMatrix = Layers::MatrixVersion();
    }

    // Whether the collider's body, kind or filtering changed since it was attached.
    static bool NeedsReattach(const Entry& entry) {
        // Compares with what Attach recorded; changes of shape are left to SyncObject and
        // SyncBody.
        Rigidbody* body = LiveBodyOf(*entry.collider);
        const BodyKind kind = body == nullptr       ? BodyKind::None
                              : body->IsKinematic() ? BodyKind::Kinematic
                                                    : BodyKind::Dynamic;
        return body != entry.body || kind != entry.kind
               || entry.collider->SceneObject()->Layer() != entry.layer;
    }

    void SyncObject(Entry& entry) {
        const Transform& transform = entry.collider->Transform();
        const std::uint64_t stamp = transform.WorldChangeStamp();
        if (stamp == entry.syncedStamp) {
            return;
        }
        entry.syncedStamp = stamp;
        const Collider::Frame frame = entry.collider->WorldFrame();
        // A new scale changes the shape itself and not just the pose, so the collider is built
        // anew.
        if (!(entry.collider->Shape(frame.scale) == entry.described)) {
            entry.dirty = true;
            Detach(entry);
            Attach(entry);
            return;
        }
        entry.object->setWorldTransform(Pose(frame.position, frame.rotation));
        // The broadphase still has the old bounds, and a query may come before a step refreshes
        // them.
        world.updateSingleAabb(entry.object.get());
    }

    void SyncBody(Body& body) {
        // A body whose last collider has left is not simulated; dropping it saves its velocities
        // in the component.
        if (body.children.empty() && body.triggers.empty()) {
            if (body.rigid != nullptr) {
                DropBodyObject(body);
            }
            return;
        }
        Transform& transform = body.body->Transform();
        if (body.rigid == nullptr) {
            BuildBodyObject(body);
            return;
        }
        // A collider moved or resized relative to its body rebuilds the body's shape.
        for (Entry* child : body.children) {
            const Collider::Frame frame = child->collider->WorldFrame();
            if (!(child->collider->Shape(frame.scale) == child->described)
                || !SamePose(ChildPose(*child, transform), child->childPose)) {
                child->dirty = true;
            }
        }
        if (std::any_of(body.children.begin(), body.children.end(),
                        [](const Entry* child) { return child->dirty; })) {
            structureDirty = true;
            return;
        }
        const std::uint64_t stamp = transform.WorldChangeStamp();
        if (stamp != body.writtenStamp) {
            // Moved by game code: the body jumps there.
            const btTransform pose = Pose(transform.Position(), transform.Rotation());
            body.rigid->setWorldTransform(pose);
            body.rigid->setInterpolationWorldTransform(pose);
            // Woken even if asleep, as it may now hang in the air.
            body.rigid->activate(true);
            world.updateSingleAabb(body.rigid.get());
            body.writtenStamp = stamp;
        }
    }

    // --- Step ------------------------------------------------------------------------------

    void Step() {
        Sync();
        // Children marked dirty by the sync are rebuilt before the bodies move.
        if (structureDirty) {
            Sync();
        }
        // With 0 as the maximum of substeps, Bullet advances once by exactly the given time
        // instead of splitting it.
        world.stepSimulation(Time::FixedDeltaTime(), 0);
        // Before the messages, so listeners find the transforms where the bodies now are.
        WriteBack();
        BreakJoints();
        // The touches are gathered in full before the first listener runs, because a listener may
        // remove objects that Bullet's contacts refer to.
        Deliver(CollectTouches());
    }

    void WriteBack() {
        for (auto& body : bodies) {
            // A sleeping body has not moved, and writing its pose could advance the transform's
            // stamp for nothing.
            if (body->rigid == nullptr || !body->rigid->isActive()) {
                continue;
            }
            const btTransform& pose = body->rigid->getWorldTransform();
            Transform& transform = body->body->Transform();
            transform.SetPositionAndRotation(FromBullet(pose.getOrigin()),
                                             FromBullet(pose.getRotation()));
            // Marks the write as the simulation's own; otherwise the next sync would treat it as a
            // jump by game code and wake the body. Carried triggers follow at that sync through
            // their own stamps.
            body->writtenStamp = transform.WorldChangeStamp();
        }
    }

    void BreakJoints() {
        for (auto& joint : joints) {
            // Bullet disables a constraint whose impulse exceeds the threshold set in
            // BuildConstraint.
            if (joint->constraint != nullptr && !joint->constraint->isEnabled()) {
                RemoveConstraint(*joint);
                Object::Destroy(joint->joint);
            }
        }
    }

    std::map<PairKey, Touch> CollectTouches() {
        std::map<PairKey, Touch> current;
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                // Bullet keeps points while the shapes are still slightly apart; those do not
                // count as touching.
                if (point.getDistance() > kTouching) {
                    continue;
                }
                Entry* a = EntryOf(manifold->getBody0(), point.m_index0);
                Entry* b = EntryOf(manifold->getBody1(), point.m_index1);
                // Judged again per collider: a compound was let through on its body's layer, while
                // the child may be on another.
                if (a == nullptr || b == nullptr || a == b || !MayTouch(*a, *b)) {
                    continue;
                }
                // m_normalWorldOnB points from body 1 towards body 0.
                Vector3 normal = FromBullet(point.m_normalWorldOnB);
                if (a->collider->InstanceId() > b->collider->InstanceId()) {
                    // The lower id becomes `a`, and the normal turns with the swap to keep
                    // pointing towards `a`.
                    std::swap(a, b);
                    normal = -normal;
                }
                const PairKey key{a->collider->InstanceId(), b->collider->InstanceId()};
                Touch& touch = current[key];
                if (!touch.a.IsSet()) {
                    touch.a = Ref<Collider>::From(a->collider);
                    touch.b = Ref<Collider>::From(b->collider);
                    touch.trigger = a->trigger || b->trigger;
                }
                // Halfway between the two surfaces: points at y 0.5 and 0.48 give 0.49.
                const Vector3 position = (FromBullet(point.getPositionWorldOnA())
                                          + FromBullet(point.getPositionWorldOnB()))
                                         * 0.5f;
                touch.contactsOfA.push_back({position, normal, point.getDistance()});
            }
        }
        return current;
    }

    static Vector3 PointVelocity(const Collider& collider) {
        // The linear velocity of the whole body, without what its spin adds at the contact; zero
        // without a body.
        Ref<Rigidbody> body = collider.AttachedRigidbody();
        return body ? body->Velocity() : Vector3::Zero();
    }

    // Liveness is asked before each listener, since an earlier one may have disabled either
    // collider. `phase` is numbered as in Deliver's Event.
    static void NotifyTrigger(Collider& self, Collider& other, int phase) {
        auto call = [&](TriggerListener& listener) {
            if (!self.IsLive() || !other.IsLive()) {
                return;
            }
            if (phase == 0) {
                listener.OnTriggerEnter(other);
            } else if (phase == 1) {
                listener.OnTriggerStay(other);
            } else {
                listener.OnTriggerExit(other);
            }
        };
        NotifySide<TriggerListener>(self, call);
    }

    // `contacts` must have their normals towards `self`. The relative velocity is self minus
    // other, so the two sides see opposite signs.
    static void NotifyCollision(Collider& self, Collider& other, int phase,
                                std::vector<ContactPoint> contacts) {
        Collision collision;
        collision.collider = Ref<Collider>::From(&other);
        collision.rigidbody = other.AttachedRigidbody();
        collision.relativeVelocity = PointVelocity(self) - PointVelocity(other);
        collision.contacts = std::move(contacts);
        auto call = [&](CollisionListener& listener) {
            if (!self.IsLive() || !other.IsLive()) {
                return;
            }
            if (phase == 0) {
                listener.OnCollisionEnter(collision);
            } else if (phase == 1) {
                listener.OnCollisionStay(collision);
            } else {
                listener.OnCollisionExit(collision);
            }
        };
        NotifySide<CollisionListener>(self, call);
    }

    // The collider's object, then its body's object when that is another one.
    template <class Listener, class Call>
    static void NotifySide(Collider& self, const Call& call) {
        Ref<SceneObject> object = self.SceneObject();
        Notify<Listener>(*object, call);
        // Looked up after the collider's own listeners have run, as they may have changed the
        // attachment.
        Ref<Rigidbody> body = self.AttachedRigidbody();
        // A body on the same object was served by the first call; a second would deliver the
        // message twice.
        if (body && body->SceneObject() != object && self.IsLive()) {
            Notify<Listener>(*body->SceneObject(), call);
        }
    }

    void Deliver(std::map<PairKey, Touch> current) {
        struct Event {
            Touch touch;
            int phase;  // 0 enter, 1 stay, 2 exit
        };

        std::vector<Event> events;
        auto previous = std::move(touching);
        // A pair in both maps stays, one in the new map alone enters, one in the old map alone
        // exits.
        for (auto& [key, touch] : current) {
            events.push_back({touch, previous.contains(key) ? 1 : 0});
        }
        // ForgetPairsOf has already removed colliders that left physics, so these pairs merely
        // moved apart or may no longer touch.
        for (auto& [key, touch] : previous) {
            if (!current.contains(key)) {
                Touch ended = touch;
                ended.contactsOfA.clear();
                events.push_back({std::move(ended), 2});
            }
        }
        std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
            if (x.touch.trigger != y.touch.trigger) {
                return x.touch.trigger;
            }
            return std::pair(x.touch.a->InstanceId(), x.touch.b->InstanceId())
                   < std::pair(y.touch.a->InstanceId(), y.touch.b->InstanceId());
        });
        // Pairs that a message ends (a collider disabled) are forgotten by RemoveCollider.
        touching = std::move(current);
        // `touching` holds the new pairs by now, so when a listener disables a collider its pairs
        // are erased there while this loop goes on with its own list.
        for (Event& event : events) {
            Collider& a = *event.touch.a;
            Collider& b = *event.touch.b;
            if (!a.IsLive() || !b.IsLive()) {
                continue;
            }
            if (event.touch.trigger) {
                NotifyTrigger(a, b, event.phase);
                NotifyTrigger(b, a, event.phase);
                continue;
            }
            // Copied before the original list is moved into the first call.
            std::vector<ContactPoint> ofB = event.touch.contactsOfA;
            for (ContactPoint& contact : ofB) {
                contact.normal = -contact.normal;
            }
            NotifyCollision(a, b, event.phase, std::move(event.touch.contactsOfA));
            NotifyCollision(b, a, event.phase, std::move(ofB));
        }
    }

    // --- Queries ---------------------------------------------------------------------------

    // Whether a query with these settings sees the collider.
    static bool Sees(const Entry& entry, int layerMask, bool hitTriggers) {
        // One bit per layer: a mask of 1 << 8 shows layer 8 and hides layer 0.
        return (layerMask & (1 << entry.layer)) != 0 && (hitTriggers || !entry.trigger);
    }

    // Tests a shape at one pose against the world and returns the colliders it touches, by
    // ascending instance id. The query object is not added to the world, and callers must sync
    // first.
    static std::vector<Ref<Collider>> Overlap(btCollisionWorld& world, btCollisionShape& shape,
                                              const btTransform& pose, int layerMask,
                                              bool hitTriggers) {
        btCollisionObject query;
        query.setCollisionShape(&shape);
        query.setWorldTransform(pose);
        query.setUserIndex(kQueryObject);

        struct Callback final : btCollisionWorld::ContactResultCallback {
            const btCollisionObject* query = nullptr;
            int layerMask = 0;
            bool hitTriggers = false;
            // Several contact points can name the same collider; the map keeps one.
            std::map<int, Ref<Collider>> found;

            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first,
                                     int, int firstIndex, const btCollisionObjectWrapper* second,
                                     int, int secondIndex) override {
                // Bullet may hand the two objects over in either order, and the child index has to
                // come from the same side as the other object.
                const bool queryFirst = first->getCollisionObject() == query;
                const btCollisionObject* other =
                    queryFirst ? second->getCollisionObject() : first->getCollisionObject();
                auto* entry = EntryOf(other, queryFirst ? secondIndex : firstIndex);
                if (entry != nullptr && point.getDistance() <= kTouching
                    && Sees(*entry, layerMask, hitTriggers)) {
                    found.emplace(entry->collider->InstanceId(),
                                  Ref<Collider>::From(entry->collider));
                }
                return 0;
            }
        } callback;

        callback.query = &query;
        callback.layerMask = layerMask;
        callback.hitTriggers = hitTriggers;
        world.contactTest(&query, callback);
        std::vector<Ref<Collider>> colliders;
        for (auto& [id, collider] : callback.found) {
            colliders.push_back(std::move(collider));
        }
        return colliders;
    }

    // Gives the way from start to end, and its `length`, because Bullet reports hits as a fraction
    // of it: with a limit of 5, a fraction of 0.3 is a distance of 1.5. An infinite limit becomes
    // kUnlimited, as Bullet needs an end point.
    static Vector3 Ahead(const Vector3& direction, float maxDistance, float& length) {
        length = std::isfinite(maxDistance) ? maxDistance : kUnlimited;
        return direction.Normalized() * length;
    }
};

World& World::Get() {
    auto& world = Instance();
    if (world == nullptr) {
        world = std::make_unique<World>();
        FrameLoop::SetPhaseHandler(FramePhase::Physics, [] {
            // Looks the world up at each call instead of capturing it, so the handler does no harm
            // after a reset has destroyed the world.
            if (World* current = Find()) {
                current->Step();
            }
        });
    }
    return *world;
}

// Null before the first Get and after a reset, so callers must check.
World* World::Find() {
    return Instance().get();
}

World::World() : _impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, as unique_ptr needs the full type to delete it.
World::~World() = default;

// Objects may be taken out here, but new ones are made at the next sync, so several changes in a
// row cost one rebuild.
void World::Changed(PhysicsComponent& component) {
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        _impl->EntryFor(*collider).dirty = true;
        _impl->structureDirty = true;
    } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
        // Rebuilt with its new settings, keeping its velocities.
        _impl->RemoveBody(*body, false);
        _impl->BodiesChanged();
    } else if (auto* joint = dynamic_cast<CharacterJoint*>(&component)) {
        Impl::Joint* entry = _impl->JointEntry(*joint);
        // A first report adds the record; later ones reuse it and keep its place in the order.
        if (entry == nullptr) {
            auto added = std::make_unique<Impl::Joint>();
            added->joint = joint;
            entry = added.get();
            _impl->joints.push_back(std::move(added));
        }
        _impl->RemoveConstraint(*entry);
        entry->dirty = true;
        _impl->structureDirty = true;
    }
}

void World::Forget(const PhysicsComponent& component) {
    Forget(component, false);
}

void World::ForgetDestroyed(const PhysicsComponent& component) {
    Forget(component, true);
}

// Does without dynamic_cast, which would fail for a component in its destructor; lookups that do
// not match the component's kind do nothing.
void World::Forget(const PhysicsComponent& component, bool destroyed) {
    if (_impl->bodyOf.contains(&component)) {
        _impl->RemoveBody(component, destroyed);
        _impl->BodiesChanged();
    }
    _impl->RemoveEntry(component);
    _impl->RemoveJoint(component);
}

// Empty when Bullet has no object for the body, such as before its first sync or when no collider
// has attached to it.
std::optional<Vector3> World::Velocity(const Rigidbody& body) const {
    auto it = _impl->bodyOf.find(&body);
    if (it == _impl->bodyOf.end() || it->second->rigid == nullptr) {
        return std::nullopt;
    }
    return FromBullet(it->second->rigid->getLinearVelocity());
}

std::optional<Vector3> World::AngularVelocity(const Rigidbody& body) const {
    auto it = _impl->bodyOf.find(&body);
    if (it == _impl->bodyOf.end() || it->second->rigid == nullptr) {
        return std::nullopt;
    }
    return FromBullet(it->second->rigid->getAngularVelocity());
}

// Returns false when Bullet has nothing to set; the value is then not stored here.
bool World::SetVelocity(const Rigidbody& body, const Vector3& velocity, bool angular) {
    auto it = _impl->bodyOf.find(&body);
    if (it == _impl->bodyOf.end() || it->second->rigid == nullptr) {
        return false;
    }
    btRigidBody& rigid = *it->second->rigid;
    if (angular) {
        rigid.setAngularVelocity(ToBullet(velocity));
    } else {
        rigid.setLinearVelocity(ToBullet(velocity));
    }
    // Bullet does not move a sleeping body, whatever its velocity, so it is woken.
    rigid.activate(true);
    return true;
}

// Without a Bullet object the force is lost, not kept for later.
void World::AddForce(const Rigidbody& body, const Vector3& force, ForceMode mode, bool torque) {
    auto it = _impl->bodyOf.find(&body);
    if (it == _impl->bodyOf.end() || it->second->rigid == nullptr) {
        return;
    }
    btRigidBody& rigid = *it->second->rigid;
    rigid.activate(true);
    const btVector3 value = ToBullet(force);
    if (torque) {
        // Torque is inertia times angular acceleration, so this makes the effect independent of
        // mass and shape. Bullet stores the inverse inertia, hence the inversion.
        const btVector3 inertiaScaled = rigid.getInvInertiaTensorWorld().inverse() * value;
        switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(value);
            break;
        case ForceMode::Acceleration:
            rigid.applyTorque(inertiaScaled);
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(value);
            break;
        case ForceMode::VelocityChange:
            rigid.setAngularVelocity(rigid.getAngularVelocity() + value);
            break;
        }
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        // Forces add up until the next step, which applies them over its length and clears them.
        rigid.applyCentralForce(value);
        break;
    case ForceMode::Acceleration:
        // The mass cancels out: 10 on a mass of 2 is a force of 20, which over 0.02 s adds 0.2 to
        // the speed.
        rigid.applyCentralForce(value * body.Mass());
        break;
    case ForceMode::Impulse:
        // Changes the speed at once: 10 on a mass of 2 adds 5.
        rigid.applyCentralImpulse(value);
        break;
    case ForceMode::VelocityChange:
        rigid.setLinearVelocity(rigid.getLinearVelocity() + value);
        break;
    }
}

// Empty for a body without a Bullet object, which is neither asleep nor awake.
std::optional<bool> World::IsSleeping(const Rigidbody& body) const {
    auto it = _impl->bodyOf.find(&body);
    if (it == _impl->bodyOf.end() || it->second->rigid == nullptr) {
        return std::nullopt;
    }
    return !it->second->rigid->isActive();
}

void World::SetSleeping(const Rigidbody& body, bool sleeping) {
    auto it = _impl->bodyOf.find(&body);
    if (it == _impl->bodyOf.end() || it->second->rigid == nullptr) {
        return;
    }
    btRigidBody& rigid = *it->second->rigid;
    if (sleeping) {
        // Cleared so that the body starts from rest when it wakes.
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.setActivationState(ISLAND_SLEEPING);
    } else {
        rigid.activate(true);
    }
}

bool World::IsActing(const CharacterJoint& joint) const {
    // Joints are built at the end of a sync, so one reported just now would otherwise seem idle.
    _impl->Sync();
    const Impl::Joint* entry = _impl->JointEntry(joint);
    return entry != nullptr && entry->constraint != nullptr;
}

// Bodies do not take the world's value, so they are updated through ApplyBodySettings. That reads
// Gravity() and not the argument, so the two must already agree.
void World::SetGravity(const Vector3& gravity) {
    _impl->world.setGravity(ToBullet(gravity));
    for (auto& body : _impl->bodies) {
        if (body->rigid != nullptr) {
            _impl->ApplyBodySettings(*body);
        }
    }
}

void World::Sync() {
    _impl->Sync();
}

void World::Step() {
    _impl->Step();
}

// Collects hits in the callback, then sorts them and keeps one per collider. With `nearestOnly`
// the ray shrinks at each accepted hit, so Bullet can skip what lies farther.
std::vector<RaycastHit> World::Raycast(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, int layerMask, bool hitTriggers,
                                       bool nearestOnly) {
    Sync();
    float length = 0;
    const Vector3 to = origin + Impl::Ahead(direction, maxDistance, length);

    struct Callback final : btCollisionWorld::RayResultCallback {
        Vector3 from;
        Vector3 to;
        float length = 0;
        int layerMask = 0;
        bool hitTriggers = false;
        bool nearestOnly = false;
        std::vector<RaycastHit> hits;

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                                 bool normalInWorldSpace) override {
            // For a compound Bullet puts the child's index in m_triangleIndex; for a mesh it is a
            // triangle, which EntryOf ignores.
            const int child =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            Impl::Entry* entry = Impl::EntryOf(result.m_collisionObject, child);
            if (entry == nullptr || !Impl::Sees(*entry, layerMask, hitTriggers)
                || entry->collider->ContainsPoint(from)) {
                // The limit is unchanged, so the ray goes on past a collider that is filtered out
                // or contains the start.
                return m_closestHitFraction;
            }
            btVector3 normal = result.m_hitNormalLocal;
            if (!normalInWorldSpace) {
                normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
            }
            RaycastHit hit;
            hit.collider = Ref<Collider>::From(entry->collider);
            hit.rigidbody = hit.collider->AttachedRigidbody();
            hit.distance = result.m_hitFraction * length;
            hit.point = Vector3::LerpUnclamped(from, to, result.m_hitFraction);
            hit.normal = FromBullet(normal).Normalized();
            hits.push_back(std::move(hit));
            // Otherwise the fraction stays at 1, and Bullet goes on to report farther hits too.
            if (nearestOnly) {
                m_collisionObject = result.m_collisionObject;
                m_closestHitFraction = result.m_hitFraction;
            }
            return m_closestHitFraction;
        }
    } callback;

    callback.from = origin;
    callback.to = to;
    callback.length = length;
    callback.layerMask = layerMask;
    callback.hitTriggers = hitTriggers;
    callback.nearestOnly = nearestOnly;
    // Rays hit the front faces of meshes only.
    callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    _impl->world.rayTest(ToBullet(origin), ToBullet(to), callback);
    auto& hits = callback.hits;
    // Bullet does not report by distance. Equal distances fall back to the id, which keeps the
    // result repeatable.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
    // One hit per collider, its nearest (a mesh may report several faces).
    std::vector<int> seen;
    // Relies on the sort: the first hit seen of a collider is its nearest.
    std::erase_if(hits, [&seen](const RaycastHit& hit) {
        const int id = hit.collider->InstanceId();
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
            return true;
        }
        seen.push_back(id);
        return false;
    });
    // Nearer hits were appended after earlier, farther ones, so several can be left.
    if (nearestOnly && hits.size() > 1) {
        hits.resize(1);
    }
    return std::move(hits);
}

// Keeps the nearest hit while the sweep runs. Its distance is how far the sphere's centre travels
// before contact, not how far away the touched point is.
std::optional<RaycastHit> World::SphereCast(const Vector3& origin, float radius,
                                            const Vector3& direction, float maxDistance,
                                            int layerMask, bool hitTriggers) {
    Sync();
    float length = 0;
    const Vector3 to = origin + Impl::Ahead(direction, maxDistance, length);

    struct Callback final : btCollisionWorld::ConvexResultCallback {
        int layerMask = 0;
        bool hitTriggers = false;
        std::optional<RaycastHit> best;
        float length = 0;

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override {
            const int child =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            Impl::Entry* entry = Impl::EntryOf(result.m_hitCollisionObject, child);
            // A collider the sphere overlaps at its start is not hit.
            if (entry == nullptr || !Impl::Sees(*entry, layerMask, hitTriggers)
                || result.m_hitFraction <= 0) {
                return m_closestHitFraction;
            }
            // The first accepted hit is taken whatever its fraction; later ones must be nearer.
            if (result.m_hitFraction < m_closestHitFraction || !best) {
                btVector3 normal = result.m_hitNormalLocal;
                if (!normalInWorldSpace) {
                    normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
                }
                RaycastHit hit;
                hit.collider = Ref<Collider>::From(entry->collider);
                hit.rigidbody = hit.collider->AttachedRigidbody();
                hit.distance = result.m_hitFraction * length;
                // Bullet gives this point in world space despite its name, so it needs no
                // transform.
                hit.point = FromBullet(result.m_hitPointLocal);
                hit.normal = FromBullet(normal).Normalized();
                best = std::move(hit);
                m_closestHitFraction = result.m_hitFraction;
            }
            return m_closestHitFraction;
        }
    } callback;

    callback.layerMask = layerMask;
    callback.hitTriggers = hitTriggers;
    callback.length = length;
    btSphereShape sphere(radius);
    btTransform from = Pose(origin, Quaternion::Identity());
    btTransform end = Pose(to, Quaternion::Identity());
    _impl->world.convexSweepTest(&sphere, from, end, callback);
    return callback.best;
}

std::vector<Ref<Collider>> World::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                bool hitTriggers) {
    Sync();
    // The shape lives for this call alone, which is enough for a query that is not added to the
    // world.
    btSphereShape sphere(radius);
    return Impl::Overlap(_impl->world, sphere, Pose(center, Quaternion::Identity()), layerMask,
                         hitTriggers);
}

std::vector<Ref<Collider>> World::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation, int layerMask,
                                             bool hitTriggers) {
    Sync();
    btBoxShape box(ToBullet(halfExtents));
    // No margin, so that the box is tested with the extents given.
    box.setMargin(0);
    return Impl::Overlap(_impl->world, box, Pose(center, orientation), layerMask, hitTriggers);
}

}  // namespace Engine::Physics
