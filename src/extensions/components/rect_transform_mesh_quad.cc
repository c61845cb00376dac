/*
 * Keeps a quad mesh sized to the UI rectangle. Awake fetches the components through Reset, Start
 * builds the mesh if `_autoInit` is set, and later calls to UpdateMesh refill the same mesh.
 */
#include "extensions/components/rect_transform_mesh_quad.h"

#include <memory>
#include <vector>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/hide_flags.h"

namespace Loomwork {

using Tarn::Extensions::EngineClassesExtensions;

void RectTransformMeshQuad::Reset() {
    _meshFilter = EngineClassesExtensions::GetRequiredComponent<Engine::MeshFilter>(*this);
    _rectTransform =
        EngineClassesExtensions::GetRequiredComponent<Engine::UI::RectTransform>(*this);
    // The result is dropped: the renderer only has to exist for the mesh to be drawn.
    EngineClassesExtensions::GetRequiredComponent<Engine::MeshRenderer>(*this);
}

void RectTransformMeshQuad::Start() {
    if (_autoInit) {
        UpdateMesh();
    }
}

void RectTransformMeshQuad::UpdateMesh() {
    _rect = _rectTransform->Rect();
    if (!_mesh) {
        _mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
        _mesh->SetHideFlags(Engine::HideFlags::DontSave);
    } else {
        _mesh->Clear();
    }
    const float halfWidth = _rect.width / 2;
    const float halfHeight = _rect.height / 2;
    // Corners run bottom left, top left, top right, bottom right, the order `Uvs` and `Indices`
    // count on. A 200 by 100 rectangle gives x of ±100 and y of ±50.
    _mesh->SetVertices({{-halfWidth, -halfHeight, 0},
                        {-halfWidth, halfHeight, 0},
                        {halfWidth, halfHeight, 0},
                        {halfWidth, -halfHeight, 0}});
    _mesh->SetTriangles(std::vector<int>(Indices.begin(), Indices.end()), 0);
    _mesh->SetColors(std::vector<Engine::Color>(4, Engine::Color::From(White)));
    _mesh->SetUV(std::vector<Engine::Vector2>(Uvs.begin(), Uvs.end()));
    _mesh->RecalculateNormals();
    _meshFilter->SetSharedMesh(_mesh);
}

void RectTransformMeshQuad::OnDestroy() {
    EngineClassesExtensions::SafeDestroy(_mesh.Get());
}

}  // namespace Loomwork
