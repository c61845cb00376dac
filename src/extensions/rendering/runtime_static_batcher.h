#pragma once

// Merges the meshes of the static objects below a root into one mesh with one sub-mesh per
// material, drawn by the batcher's own renderer, and disables the sources' renderers: one draw
// per material instead of one per object. The sources must not move afterwards. Nothing batches
// by itself; Batch() (also the editor's "Batch" while the game runs) does.

#include <vector>

#include "extensions/rendering/mesh_sources.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

// Sub-meshes grouped by material in the order the materials were first met.
class RuntimeStaticBatcherBuffer {
public:
    // Combines of one item stay below this many vertices in CombineComplex.
    static constexpr int kMaxChunkVertices = 65535;

    struct Item {
        Engine::Ref<Engine::Material> material;
        std::vector<Engine::CombineInstance> combines;
    };

    // Materials are the same when they are the same object.
    void AddSubMesh(const Engine::Ref<Engine::Material>& material,
                    const Engine::Ref<Engine::Mesh>& inputMesh, int subMeshIndex,
                    const Engine::Matrix4x4& matrix);

    // One sub-mesh per material, in item order.
    void CombineSimple(Engine::Mesh& outputMesh) const;

    // The same, but a material whose parts reach kMaxChunkVertices is split into several
    // sub-meshes, each below it; GetMaterials still lists it once.
    void CombineComplex(Engine::Mesh& outputMesh) const;

    std::vector<Engine::Ref<Engine::Material>> GetMaterials() const;

    const std::vector<Item>& Items() const { return _items; }

    void Dispose() { _items.clear(); }

private:
    std::vector<Item> _items;
};

class RuntimeStaticBatcher final : public Engine::Behaviour {
public:
    using SourceData = MeshSource;

    struct BatchData {
        Engine::Ref<Engine::Mesh> mesh;
        // One per sub-mesh, in sub-mesh order.
        std::vector<Engine::Ref<Engine::Material>> materials;
    };

    explicit RuntimeStaticBatcher(Engine::Ref<Engine::SceneObject> sourcesRoot,
                                  bool optimizeMesh = true)
        : _sourcesRoot(std::move(sourcesRoot))
        , _optimizeMesh(optimizeMesh) {}

    void Batch();

    // The active mesh filters on or below the root, depth first, without the batcher's own
    // object, those whose mesh the CPU cannot read (logged) and those without a renderer.
    std::vector<SourceData> CollectSources() const;

    // Always true: there is no failure result.
    bool CreateBatch(const std::vector<SourceData>& sources, BatchData& batch);

    // The batcher's mesh, emptied, or a new one.
    Engine::Ref<Engine::Mesh> CreateMesh();
    void DestroyMesh();

protected:
    void OnDestroy() override { DestroyMesh(); }

private:
    Engine::MeshFilter& OwnMeshFilter();
    Engine::MeshRenderer& OwnMeshRenderer();

    Engine::Ref<Engine::SceneObject> _sourcesRoot;
    bool _optimizeMesh;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::Mesh> _mesh;
};

RUNTIME_TYPE_NAME(RuntimeStaticBatcher, "Loomwork.RuntimeStaticBatcher")

}  // namespace Loomwork
