#pragma once

// A four-vertex quad as large as the object's UI rectangle, centred on the transform's origin
// whatever the pivot, so that a 3D mesh renderer draws inside a UI layout. The mesh follows the
// rectangle of the last UpdateMesh only.

#include <array>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class RectTransformMeshQuad final : public Engine::Behaviour {
public:
    static constexpr std::array<int, 6> Indices = {0, 1, 2, 2, 3, 0};
    static constexpr std::array<Engine::Vector2, 4> Uvs = {
        Engine::Vector2(0, 0), Engine::Vector2(0, 1), Engine::Vector2(1, 1), Engine::Vector2(1, 0)};
    static constexpr Engine::Color32 White = {255, 255, 255, 255};

    explicit RectTransformMeshQuad(bool autoInit = true) : _autoInit(autoInit) {}

    // Builds the quad from the rectangle as it is now (also the editor's "Update Mesh").
    void UpdateMesh();

    // What the editor's reset does: the object's own mesh filter and rectangle, added when
    // missing.
    void Reset();

    const Engine::Ref<Engine::Mesh>& Mesh() const { return _mesh; }

protected:
    void Awake() override { Reset(); }

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    bool _autoInit;
    Engine::Ref<Engine::Mesh> _mesh;
    Engine::Rect _rect;
};

RUNTIME_TYPE_NAME(RectTransformMeshQuad, "Loomwork.RectTransformMeshQuad")

}  // namespace Loomwork
