/*
 * Batching runs in two combine stages. The buffer groups every incoming part by material; the
 * first stage bakes each group's matrices into one temporary mesh, and the second places those
 * temporaries side by side as sub-meshes of the output. Item order therefore fixes both the
 * sub-mesh order and the material list, and the two must stay in step. The batcher feeds the
 * buffer with matrices into its own space, switches the source renderers off, and hands the result
 * to its own filter and renderer. Its output mesh is reused from batch to batch until the
 * component is destroyed.
 */
#include "extensions/rendering/runtime_static_batcher.h"

#include <algorithm>
#include <memory>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/hide_flags.h"

namespace Loomwork {

using Tarn::Extensions::EngineClassesExtensions;

namespace {

// The parts merged into one temporary sub-mesh, with their matrices.
Engine::CombineInstance Merged(const std::vector<Engine::CombineInstance>& parts) {
    auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    mesh->CombineMeshes(parts, /*mergeSubMeshes=*/true, /*useMatrices=*/true);
    // Merging leaves a single sub-mesh, hence index 0, and the matrices are already baked into the
    // vertices, hence the identity.
    return {mesh, 0, Engine::Matrix4x4::Identity()};
}

void CombineAndDestroy(Engine::Mesh& outputMesh,
                       const std::vector<Engine::CombineInstance>& temporaries) {
    // Without merging, each temporary becomes a sub-mesh of its own, in the order of the vector.
    // The temporaries can go only after this call has read them.
    outputMesh.CombineMeshes(temporaries, /*mergeSubMeshes=*/false, /*useMatrices=*/false);
    for (const auto& temporary : temporaries) {
        Engine::Object::Destroy(temporary.mesh.Get());
    }
}

}  // namespace

void RuntimeStaticBatcherBuffer::AddSubMesh(const Engine::Ref<Engine::Material>& material,
                                            const Engine::Ref<Engine::Mesh>& inputMesh,
                                            int subMeshIndex, const Engine::Matrix4x4& matrix) {
    auto item = std::ranges::find_if(
        _items, [&](const Item& candidate) { return candidate.material.Get() == material.Get(); });
    if (item == _items.end()) {
        _items.push_back({material, {}});
        _items.back().combines.reserve(4);
        // push_back may move the items to new storage, so the iterator is taken afresh instead of
        // reusing the old end.
        item = std::prev(_items.end());
    }
    item->combines.push_back({inputMesh, subMeshIndex, matrix});
}

void RuntimeStaticBatcherBuffer::CombineSimple(Engine::Mesh& outputMesh) const {
    std::vector<Engine::CombineInstance> temporaries;
    temporaries.reserve(_items.size());
    for (const Item& item : _items) {
        temporaries.push_back(Merged(item.combines));
    }
    CombineAndDestroy(outputMesh, temporaries);
}

void RuntimeStaticBatcherBuffer::CombineComplex(Engine::Mesh& outputMesh) const {
    std::vector<Engine::CombineInstance> temporaries;
    for (const Item& item : _items) {
        std::vector<Engine::CombineInstance> chunk;
        int vertices = 0;
        for (const Engine::CombineInstance& combine : item.combines) {
            // The count is that of the whole mesh, even when the part is just one of its
            // sub-meshes.
            const int count = combine.mesh->VertexCount();
            // The check for an empty chunk keeps a first part that alone reaches the limit from
            // emitting a chunk with nothing in it.
            if (vertices + count >= kMaxChunkVertices && !chunk.empty()) {
                temporaries.push_back(Merged(chunk));
                chunk.clear();
                vertices = 0;
            }
            chunk.push_back(combine);
            vertices += count;
        }
        // The loop emits a chunk only when the next part would overfill it, so the last one is
        // still pending here.
        if (!chunk.empty()) {
            temporaries.push_back(Merged(chunk));
        }
    }
    CombineAndDestroy(outputMesh, temporaries);
}

std::vector<Engine::Ref<Engine::Material>> RuntimeStaticBatcherBuffer::GetMaterials() const {
    std::vector<Engine::Ref<Engine::Material>> materials;
    materials.reserve(_items.size());
    for (const Item& item : _items) {
        materials.push_back(item.material);
    }
    return materials;
}

void RuntimeStaticBatcher::Batch() {
    BatchData batch;
    CreateBatch(CollectSources(), batch);
    OwnMeshFilter().SetSharedMesh(batch.mesh);
    OwnMeshRenderer().SetSharedMaterials(std::move(batch.materials));
}

std::vector<RuntimeStaticBatcher::SourceData> RuntimeStaticBatcher::CollectSources() const {
    return CollectMeshSources(*_sourcesRoot, *SceneObject());
}

bool RuntimeStaticBatcher::CreateBatch(const std::vector<SourceData>& sources, BatchData& batch) {
    RuntimeStaticBatcherBuffer buffer;
    const Engine::Matrix4x4 worldToLocal = Transform().WorldToLocalMatrix();
    for (const SourceData& source : sources) {
        // Source vertices go from their own space to the world and from there into the batcher's
        // space: a source at x = 10 under a batcher at x = 1 lands at 9.
        const Engine::Matrix4x4 matrix =
            worldToLocal * source.meshFilter->Transform().LocalToWorldMatrix();
        const auto& materials = source.meshRenderer->SharedMaterials();
        for (std::size_t i = 0; i < materials.size(); ++i) {
            // Material i draws sub-mesh i, so one index serves for both.
            buffer.AddSubMesh(materials[i], source.meshFilter->SharedMesh(), static_cast<int>(i),
                              matrix);
        }
        // Left enabled, the source would be drawn a second time on top of the batch.
        source.meshRenderer->SetEnabled(false);
    }
    Engine::Ref<Engine::Mesh> mesh = CreateMesh();
    mesh->SetName("RuntimeStaticBatch");
    buffer.CombineSimple(*mesh);
    if (_optimizeMesh) {
        mesh->Optimize();
    }
    // The materials must be read before Dispose empties the items.
    batch = {mesh, buffer.GetMaterials()};
    buffer.Dispose();
    return true;
}

// Reusing the mesh object keeps references to it valid across batches, but a caller still holding
// the earlier result sees its content replaced.
Engine::Ref<Engine::Mesh> RuntimeStaticBatcher::CreateMesh() {
    if (_mesh) {
        _mesh->Clear();
    } else {
        _mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
        _mesh->SetHideFlags(Engine::HideFlags::DontSave);
    }
    return _mesh;
}

void RuntimeStaticBatcher::DestroyMesh() {
    if (_mesh.IsSet()) {
        EngineClassesExtensions::SafeDestroy(_mesh.Get());
        // Clearing the reference makes a second call do nothing and lets CreateMesh start with a
        // new mesh.
        _mesh = {};
    }
}

Engine::MeshFilter& RuntimeStaticBatcher::OwnMeshFilter() {
    if (!_meshFilter) {
        _meshFilter = EngineClassesExtensions::GetRequiredComponent<Engine::MeshFilter>(*this);
    }
    return *_meshFilter;
}

Engine::MeshRenderer& RuntimeStaticBatcher::OwnMeshRenderer() {
    if (!_meshRenderer) {
        _meshRenderer = EngineClassesExtensions::GetRequiredComponent<Engine::MeshRenderer>(*this);
    }
    return *_meshRenderer;
}

}  // namespace Loomwork
