/*
 * Turns colliders into triangles with areas and hands them to the navigation backend. BuildNavMesh
 * collects the geometry and keeps it together with the settings used; AddData builds backend data
 * from that pair and DropData removes it. Disabling therefore drops only the backend's data, and
 * enabling builds again from the kept geometry without looking at the colliders.
 */
#include "platform/engine/navigation/nav_mesh_surface.h"

#include <array>
#include <vector>

#include "platform/engine/mathf.h"
#include "platform/engine/navigation/nav_mesh_modifier.h"
#include "platform/engine/navigation/navigation_world.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene_object.h"

namespace Engine {

namespace {

// Adds the triangle (a, b, c) facing along `outward`.
void AddTriangle(NavigationSource& source, const Vector3& a, const Vector3& b, const Vector3& c,
                 const Vector3& outward, int area) {
    const int first = static_cast<int>(source.vertices.size());
    // The front of (a, b, c) is the side of (b - a) x (c - a).
    const bool facing = Vector3::Dot(Vector3::Cross(b - a, c - a), outward) >= 0;
    // Swapping b and c turns the triangle round. AddBox relies on this: its up and down faces list
    // their corners in the same order, so one of the two has to be swapped.
    source.vertices.insert(source.vertices.end(), {a, facing ? b : c, facing ? c : b});
    source.triangles.insert(source.triangles.end(), {first, first + 1, first + 2});
    source.areas.push_back(area);
}

void AddBox(NavigationSource& source, const Vector3& center, const Quaternion& rotation,
            const Vector3& half, int area) {
    auto corner = [&](float x, float y, float z) {
        return center + rotation * Vector3{x * half.x, y * half.y, z * half.z};
    };
    // Each face: its outward axis and two axes across it.
    const std::array<std::array<Vector3, 3>, 6> faces = {{
        {Vector3::Up(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Down(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Right(), Vector3::Up(), Vector3::Forward()},
        {Vector3::Left(), Vector3::Up(), Vector3::Forward()},
        {Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {Vector3::Back(), Vector3::Right(), Vector3::Up()},
    }};
    // A face lies at 1 along its normal and spans -1 to 1 along u and v; corner scales this by the
    // half sizes. Two triangles share the diagonal, so a box gives 12 triangles with 36 vertices
    // of their own.
    for (const auto& [normal, u, v] : faces) {
        auto at = [&](float su, float sv) {
            const Vector3 p = normal + u * su + v * sv;
            return corner(p.x, p.y, p.z);
        };
        const Vector3 outward = rotation * normal;
        AddTriangle(source, at(-1, -1), at(-1, 1), at(1, 1), outward, area);
        AddTriangle(source, at(-1, -1), at(1, 1), at(1, -1), outward, area);
    }
}

void AddCollider(NavigationSource& source, const Collider& collider, int area) {
    const Collider::WorldShape world = collider.GetWorldShape();
    const ColliderShape& shape = world.shape;
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        AddBox(source, world.center, world.rotation, shape.halfExtents, area);
        break;
    case ColliderShape::Kind::Sphere:
        AddBox(source, world.center, world.rotation, Vector3::One() * shape.radius, area);
        break;
    case ColliderShape::Kind::Capsule: {
        Vector3 half = Vector3::One() * shape.radius;
        // The height includes the round ends, so half of it is never taken as less than the
        // radius: radius 0.5 with height 2 gives 1 along the axis, with height 0.6 it gives 0.5.
        const float along = Mathf::Max(shape.height * 0.5f, shape.radius);
        (shape.axis == 0 ? half.x : shape.axis == 1 ? half.y : half.z) = along;
        AddBox(source, world.center, world.rotation, half, area);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        const auto& vertices = shape.mesh->Vertices();
        const auto& indices = shape.mesh->Triangles();
        // Mesh indices count from the mesh's own first vertex, so this must be read before its
        // vertices are added. With 36 vertices already there, index 5 becomes 41.
        const int first = static_cast<int>(source.vertices.size());
        for (const Vector3& vertex : vertices) {
            source.vertices.push_back(world.center
                                      + world.rotation * Vector3::Scale(vertex, shape.meshScale));
        }
        // Indices left over after the last full triple are skipped: 7 of them give two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            source.triangles.insert(
                source.triangles.end(),
                {first + indices[i], first + indices[i + 1], first + indices[i + 2]});
            source.areas.push_back(area);
        }
        break;
    }
    }
}

// Walks the object and its children, each with the area its nearest modifier gives.
void Collect(NavigationSource& source, SceneObject& object, int area, int layerMask) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (auto modifier = object.GetComponent<NavMeshModifier>()) {
        // Leaves out the children too, whatever modifiers they have.
        if (modifier->IgnoreFromBuild()) {
            return;
        }
        if (modifier->OverrideArea()) {
            // The area is this call's own copy, so the override reaches the children but not the
            // siblings. A modifier without an override passes on the area it was given.
            area = modifier->Area();
        }
    }
    // Bit n stands for layer n: a mask of 9 takes layers 0 and 3. An object on another layer loses
    // only its own colliders; its children are still walked.
    if ((layerMask & (1 << object.Layer())) != 0) {
        for (const auto& component : object.Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (collider != nullptr && collider->IsLive() && !collider->IsTrigger()) {
                AddCollider(source, *collider, area);
            }
        }
    }
    const Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Collect(source, *transform.GetChild(i).SceneObject(), area, layerMask);
    }
}

}  // namespace

void NavMeshSurface::BuildNavMesh() {
    NavigationSource source;
    Collect(source, *SceneObject(), _defaultArea, _layerMask);
    DropData();
    // A copy, so that settings changed later wait for the next build instead of slipping in when
    // the surface is enabled again. An agent radius of 0.5 gives voxels of about 0.167 unless
    // overridden.
    _builtWith = _settings;
    _builtWith.tileSize = _overrideTileSize ? _tileSize : 256;
    _builtWith.voxelSize = _overrideVoxelSize ? _voxelSize : _settings.agentRadius / 3;
    _source = std::move(source);
    if (IsActiveAndEnabled()) {
        AddData();
    }
}

void NavMeshSurface::RemoveData() {
    DropData();
    _source.reset();
}

void NavMeshSurface::OnEnable() {
    if (_source) {
        AddData();
    }
}

void NavMeshSurface::OnDisable() {
    DropData();
}

void NavMeshSurface::AddData() {
    // Needs collected geometry, which both callers make sure of.
    _data = Navigation::Backend().Build(*_source, _builtWith);
    _generation = Navigation::Generation();
}

void NavMeshSurface::DropData() {
    // Data from an earlier generation is not removed through the present backend, where its id has
    // no meaning; only the id is cleared.
    if (_data != 0 && _generation == Navigation::Generation()) {
        Navigation::Backend().Remove(_data);
    }
    _data = 0;
}

}  // namespace Engine
