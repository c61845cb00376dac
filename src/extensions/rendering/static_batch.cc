/*
 * Batching here is a single pass: collect the sources below the root, sort their parts by material
 * in the shared buffer, combine them into the component's own mesh, and show that mesh through its
 * own filter and renderer. The mesh is created on the first batch, emptied and refilled on later
 * ones, and destroyed with the component.
 */
#include "extensions/rendering/static_batch.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/rendering/mesh_sources.h"
#include "extensions/rendering/runtime_static_batcher.h"
#include "platform/engine/hide_flags.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

using Tarn::Extensions::EngineClassesExtensions;

void StaticBatch::Batch() {
    // Without a root nothing changes: an earlier batch stays on display.
    if (!_sourcesRoot) {
        return;
    }
    // The framework's buffer: one item per material in first-use order.
    Loomwork::RuntimeStaticBatcherBuffer buffer;
    const Engine::Matrix4x4 worldToLocal = Transform().WorldToLocalMatrix();
    for (const Loomwork::MeshSource& source :
         Loomwork::CollectMeshSources(*_sourcesRoot, *SceneObject())) {
        // Takes vertices from the source's space through the world into this component's space,
        // where its renderer draws them.
        const Engine::Matrix4x4 matrix =
            worldToLocal * source.meshFilter->Transform().LocalToWorldMatrix();
        const Engine::Ref<Engine::Mesh>& mesh = source.meshFilter->SharedMesh();
        const auto& materials = source.meshRenderer->SharedMaterials();
        // Material i is paired with sub-mesh i, so the shorter list decides: three materials on a
        // mesh of one sub-mesh give one part.
        const std::size_t parts =
            std::min(materials.size(), static_cast<std::size_t>(mesh->SubMeshCount()));
        for (std::size_t i = 0; i < parts; ++i) {
            buffer.AddSubMesh(materials[i], mesh, static_cast<int>(i), matrix);
        }
        source.meshRenderer->SetEnabled(false);
    }
    if (_mesh) {
        _mesh->Clear();
    } else {
        _mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
        _mesh->SetHideFlags(Engine::HideFlags::DontSave);
    }
    _mesh->SetName("StaticBatch");
    buffer.CombineSimple(*_mesh);
    if (_optimizeMesh) {
        _mesh->Optimize();
    }
    MeshFilter()->SetSharedMesh(_mesh);
    // Sub-meshes and materials both follow the buffer's item order, and the list has to be read
    // before Dispose empties it.
    MeshRenderer()->SetSharedMaterials(buffer.GetMaterials());
    buffer.Dispose();
}

const Engine::Ref<Engine::MeshFilter>& StaticBatch::MeshFilter() {
    if (!_meshFilter) {
        _meshFilter = EngineClassesExtensions::GetRequiredComponent<Engine::MeshFilter>(*this);
    }
    return _meshFilter;
}

const Engine::Ref<Engine::MeshRenderer>& StaticBatch::MeshRenderer() {
    if (!_meshRenderer) {
        _meshRenderer = EngineClassesExtensions::GetRequiredComponent<Engine::MeshRenderer>(*this);
    }
    return _meshRenderer;
}

void StaticBatch::OnDestroy() {
    if (_mesh.IsSet()) {
        EngineClassesExtensions::SafeDestroy(_mesh.Get());
        // The reference is dropped with the mesh, so a repeated call finds nothing to destroy.
        _mesh = {};
    }
}

RUNTIME_RECORD_CONVERSIONS(StaticBatch)

}  // namespace Game
