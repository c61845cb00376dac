/*
 * Answers geometric questions about a collider: its world bounds, its nearest point, whether it
 * contains a point, and which body carries it. The helpers work in a frame centred on the shape
 * and aligned with its object. The public methods get that frame from WorldFrame, bring world
 * points into it with the inverse rotation, and turn results back. Scale is not undone on the way,
 * because Shape receives the lossy scale and returns sizes already in world units.
 */
#include "platform/engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/mathf.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/scene_object.h"

namespace Engine {

namespace {

// Any axis other than 0 and 1 counts as z, the same choice LocalBounds makes.
Vector3 AxisVector(int axis) {
    return axis == 0 ? Vector3::Right() : axis == 1 ? Vector3::Up() : Vector3::Forward();
}

// The segment between the centres of a capsule's end spheres: from -half to +half along `axis`.
float CapsuleHalfSegment(const ColliderShape& shape) {
    // Height 2 and radius 0.5 give 0.5. A height below twice the radius gives 0 instead of a
    // negative length, so the capsule acts as a sphere.
    return std::max(0.0f, shape.height * 0.5f - shape.radius);
}

Vector3 NearestOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSquared = ab.SqrMagnitude();
    // Clamping keeps the result between the ends. A segment of no length, as in a capsule shrunk
    // to a sphere, takes t = 0 and avoids dividing by zero.
    const float t =
        lengthSquared > 0 ? Mathf::Clamp01(Vector3::Dot(point - a, ab) / lengthSquared) : 0.0f;
    return a + ab * t;
}

// The nearest point of the triangle (a, b, c) to `p` (Ericson, Real-Time Collision Detection).
Vector3 NearestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // The dot products tell which part of the triangle `p` projects to. Corners and edges return
    // early, so the weights at the end are used only for points over the face.
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    const float d1 = Vector3::Dot(ab, ap);
    const float d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) {
        return a;
    }
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp);
    const float d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        return b;
    }
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        // d1 - d3 is the squared length of ab, which makes the quotient a fraction of the edge: d1
        // = 1 and d3 = -3 give a quarter of the way from a to b.
        return a + ab * (d1 / (d1 - d3));
    }
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp);
    const float d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // Dividing by the sum turns va, vb and vc into weights that add up to 1. For corners (0,0,0),
    // (1,0,0), (0,1,0) and p = (0.25, 0.25, 1) they are 0.5, 0.25 and 0.25, giving (0.25, 0.25,
    // 0).
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// `p` is relative to the shape's centre, and points exactly on the surface count as inside.
bool Inside(const ColliderShape& shape, const Vector3& p) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return std::fabs(p.x) <= shape.halfExtents.x && std::fabs(p.y) <= shape.halfExtents.y
               && std::fabs(p.z) <= shape.halfExtents.z;
    case ColliderShape::Kind::Sphere:
        return p.SqrMagnitude() <= shape.radius * shape.radius;
    case ColliderShape::Kind::Capsule: {
        const Vector3 end = AxisVector(shape.axis) * CapsuleHalfSegment(shape);
        return (p - NearestOnSegment(p, -end, end)).SqrMagnitude() <= shape.radius * shape.radius;
    }
    case ColliderShape::Kind::Mesh:
        return false;
    }
    return false;
}

Vector3 Nearest(const ColliderShape& shape, const Vector3& p) {
    // Must come first: the sphere and capsule cases below would push an inner point out to the
    // surface.
    if (Inside(shape, p)) {
        return p;
    }
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return {Mathf::Clamp(p.x, -shape.halfExtents.x, shape.halfExtents.x),
                Mathf::Clamp(p.y, -shape.halfExtents.y, shape.halfExtents.y),
                Mathf::Clamp(p.z, -shape.halfExtents.z, shape.halfExtents.z)};
    case ColliderShape::Kind::Sphere:
        return p.Normalized() * shape.radius;
    case ColliderShape::Kind::Capsule: {
        const Vector3 end = AxisVector(shape.axis) * CapsuleHalfSegment(shape);
        const Vector3 axisPoint = NearestOnSegment(p, -end, end);
        return axisPoint + (p - axisPoint).Normalized() * shape.radius;
    }
    case ColliderShape::Kind::Mesh: {
        // Stays `p` if the mesh has no complete triangle.
        Vector3 best = p;
        float bestDistance = std::numeric_limits<float>::infinity();
        const auto& vertices = shape.mesh->Vertices();
        const auto& indices = shape.mesh->Triangles();
        auto corner = [&](std::size_t i) {
            return Vector3::Scale(vertices[static_cast<std::size_t>(indices[i])], shape.meshScale);
        };
        // Adding 2 to i, rather than subtracting from the unsigned size, avoids wrapping on a
        // short list; one or two leftover indices are ignored.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 candidate = NearestOnTriangle(p, corner(i), corner(i + 1), corner(i + 2));
            const float distance = (candidate - p).SqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = candidate;
            }
        }
        return best;
    }
    }
    return p;
}

Bounds LocalBounds(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return {{}, shape.halfExtents};
    case ColliderShape::Kind::Sphere:
        return {{}, Vector3::One() * shape.radius};
    case ColliderShape::Kind::Capsule: {
        Vector3 extents = Vector3::One() * shape.radius;
        // Keeps the end spheres covered when the height is under the diameter: radius 1 and height
        // 1 give 1, not 0.5.
        const float half = Mathf::Max(shape.height * 0.5f, shape.radius);
        extents = shape.axis == 0   ? Vector3{half, extents.y, extents.z}
                  : shape.axis == 1 ? Vector3{extents.x, half, extents.z}
                                    : Vector3{extents.x, extents.y, half};
        return {{}, extents};
    }
    case ColliderShape::Kind::Mesh: {
        if (shape.mesh->Vertices().empty()) {
            return {};
        }
        // Starts at the first vertex, since a box started at the origin would stay stretched to it
        // for an off-centre mesh.
        Bounds bounds{Vector3::Scale(shape.mesh->Vertices().front(), shape.meshScale), {}};
        for (const Vector3& vertex : shape.mesh->Vertices()) {
            bounds.Encapsulate(Vector3::Scale(vertex, shape.meshScale));
        }
        return bounds;
    }
    }
    return {};
}

bool Close(float a, float b) {
    // The tolerance is 1e-5 for values up to 1 and grows with them above that: 0.001 at 100.
    return std::fabs(a - b) <= 1e-5f * Mathf::Max(1.0f, Mathf::Max(std::fabs(a), std::fabs(b)));
}

bool Close(const Vector3& a, const Vector3& b) {
    return Close(a.x, b.x) && Close(a.y, b.y) && Close(a.z, b.z);
}

}  // namespace

bool ColliderShape::operator==(const ColliderShape& other) const {
    // Meshes are compared by pointer, so two meshes with equal content still make different
    // shapes.
    return kind == other.kind && Close(halfExtents, other.halfExtents)
           && Close(radius, other.radius) && Close(height, other.height) && axis == other.axis
           && mesh == other.mesh && Close(meshScale, other.meshScale);
}

void Collider::SetEnabled(bool enabled) {
    if (_enabled != enabled) {
        // Written before RefreshActivation, because WantsToTakePart reads this flag.
        _enabled = enabled;
        RefreshActivation();
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger != isTrigger) {
        _isTrigger = isTrigger;
        Changed();
    }
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    const auto object = SceneObject();
    if (!object) {
        return {};
    }
    // The physics asks it of every collider each step: the walk holds the object, not each parent.
    for (const Engine::Transform* transform = &object->Transform(); transform != nullptr;
         transform = transform->Parent()) {
        // The walk starts at the collider's own object, so a body there wins over one on a parent.
        if (auto body = transform->Owner().GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return {};
}

Collider::Frame Collider::WorldFrame() const {
    const Engine::Transform& transform = Transform();
    // TransformPoint already applies the scale to the centre's offset; the scale returned here is
    // for the shape's sizes.
    return {transform.TransformPoint(Center()), transform.Rotation(), transform.LossyScale()};
}

Bounds Collider::Bounds() const {
    if (!IsLive()) {
        return {};
    }
    const Frame frame = WorldFrame();
    const Engine::Bounds local = LocalBounds(Shape(frame.scale));
    Engine::Bounds world{frame.position + frame.rotation * local.center, {}};
    // The three bits of `corner` pick the signs: 5 (binary 101) is +x, -y, +z. All eight corners
    // are needed, as rotation can make any of them the outermost. The result encloses the shape
    // but may be loose: a sphere of radius 1 turned by 45 degrees about one axis gets extents of
    // about 1.41 on the other two.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset{corner & 1 ? local.extents.x : -local.extents.x,
                             corner & 2 ? local.extents.y : -local.extents.y,
                             corner & 4 ? local.extents.z : -local.extents.z};
        world.Encapsulate(frame.position + frame.rotation * (local.center + offset));
    }
    return world;
}

// Unlike Bounds, this does not look at IsLive, so a disabled collider is measured as well.
Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const Frame frame = WorldFrame();
    const Vector3 local = Quaternion::Inverse(frame.rotation) * (point - frame.position);
    return frame.position + frame.rotation * Nearest(Shape(frame.scale), local);
}

Collider::WorldShape Collider::GetWorldShape() const {
    const Frame frame = WorldFrame();
    return {frame.position, frame.rotation, Shape(frame.scale)};
}

bool Collider::ContainsPoint(const Vector3& point) const {
    const Frame frame = WorldFrame();
    return Inside(Shape(frame.scale),
                  Quaternion::Inverse(frame.rotation) * (point - frame.position));
}

}  // namespace Engine
