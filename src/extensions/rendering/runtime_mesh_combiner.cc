/*
 * Combine settles the id, collects the sources once and then either takes a cache entry or calls
 * Build; both ways end in the same CacheData, from which the filter's mesh and the material are
 * set. The cache is shared by all combiners, while `_mesh` belongs to one. Awake must have run
 * before a combine, because it fetches the filter that Combine writes to.
 */
#include "extensions/rendering/runtime_mesh_combiner.h"

#include <algorithm>
#include <memory>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/hide_flags.h"

namespace Loomwork {

using Tarn::Extensions::EngineClassesExtensions;

namespace {

Engine::Ref<Engine::Mesh> NewMesh() {
    auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    mesh->SetHideFlags(Engine::HideFlags::DontSave);
    return mesh;
}

}  // namespace

std::vector<std::pair<std::string, RuntimeMeshCombiner::CacheData>>& RuntimeMeshCombiner::Cache() {
    // Created at the first call and then shared for the rest of the process.
    static std::vector<std::pair<std::string, CacheData>> cache;
    return cache;
}

void RuntimeMeshCombiner::Awake() {
    _meshFilter = EngineClassesExtensions::GetRequiredComponent<Engine::MeshFilter>(*this);
    _meshRenderer = EngineClassesExtensions::GetRequiredComponent<Engine::MeshRenderer>(*this);
    if (_setup.triggerType == TriggerType::OnAwake) {
        Combine();
    }
}

void RuntimeMeshCombiner::Start() {
    if (_setup.triggerType == TriggerType::OnStart) {
        Combine();
    }
}

void RuntimeMeshCombiner::Combine(const std::string& meshId, bool useCache) {
    const std::string id = meshId.empty() ? _setup.meshId : meshId;
    // Collected only once, because the recorded flags refer to sources by index; a new walk could
    // skip objects that have since become inactive and shift the rest.
    if (!_sourcesCollected && _setup.meshFiltersRoot) {
        _sources = CollectMeshSources(*_setup.meshFiltersRoot, *SceneObject());
        _sourcesCollected = true;
    }
    auto& cache = Cache();
    auto cached = std::ranges::find_if(cache, [&](const auto& entry) { return entry.first == id; });
    CacheData data;
    if (useCache && !id.empty() && cached != cache.end()) {
        data = cached->second;
        // Flags are matched by position, so objects sharing an id need their sources in the same
        // order. The shorter list ends the loop.
        for (std::size_t i = 0; i < _sources.size() && i < data.enabledRenderers.size(); ++i) {
            _sources[i].meshRenderer->SetEnabled(data.enabledRenderers[i]);
        }
        DestroyOwnMesh();
    } else {
        data = Build(id);
        if (!id.empty()) {
            if (cached != cache.end()) {
                // The iterator is still valid, as Build doesn't touch the cache. Replacing the
                // entry affects later lookups only: combiners that show the old mesh keep it.
                cached->second = data;
            } else {
                cache.emplace_back(id, data);
            }
        }
    }
    _meshFilter->SetSharedMesh(data.mesh);
    _originalMaterial = data.material;
    ApplyMaterials();
}

RuntimeMeshCombiner::CacheData RuntimeMeshCombiner::Build(const std::string& id) {
    CacheData data;
    data.enabledRenderers.assign(_sources.size(), false);
    std::vector<Engine::CombineInstance> parts;
    const Engine::Matrix4x4 worldToLocal = Transform().WorldToLocalMatrix();
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        const MeshSource& source = _sources[i];
        // Looks at the object's own active flag, not at its parents'.
        if (!source.meshFilter->SceneObject()->ActiveSelf()) {
            data.enabledRenderers[i] = true;
            continue;
        }
        // From the part's space to the world, then into the combiner's: with the combiner at (5,
        // 0, 0) and a part one unit above it, the vertex (1, 0, 0) goes to (6, 1, 0) and ends at
        // (1, 1, 0).
        parts.push_back({source.meshFilter->SharedMesh(), 0,
                         worldToLocal * source.meshFilter->Transform().LocalToWorldMatrix()});
        source.meshRenderer->SetEnabled(false);
        if (!data.material) {
            data.material = source.meshRenderer->SharedMaterial();
        }
    }
    if (!id.empty()) {
        // A shared mesh belongs to the cache; the combiner's own one goes.
        DestroyOwnMesh();
        // Not stored in `_mesh`, so destroying this combiner leaves the mesh to others that share
        // it.
        data.mesh = NewMesh();
    } else if (_mesh) {
        // Reusing the mesh means removing the previous build's geometry first.
        _mesh->Clear();
        data.mesh = _mesh;
    } else {
        data.mesh = _mesh = NewMesh();
    }
    data.mesh->SetName(id);
    data.mesh->CombineMeshes(parts, /*mergeSubMeshes=*/true, /*useMatrices=*/true);
    if (_setup.optimizeMesh) {
        data.mesh->Optimize();
    }
    return data;
}

void RuntimeMeshCombiner::SetMaterialsOverride(
    std::vector<Engine::Ref<Engine::Material>> materials) {
    _materialsOverride = std::move(materials);
    ApplyMaterials();
}

void RuntimeMeshCombiner::ApplyMaterials() {
    // An override set before Awake is only stored; the first combine applies it.
    if (!_meshRenderer) {
        return;
    }
    if (!_materialsOverride.empty()) {
        _meshRenderer->SetSharedMaterials(_materialsOverride);
    } else {
        _meshRenderer->SetSharedMaterials({_originalMaterial});
    }
}

void RuntimeMeshCombiner::DestroyOwnMesh() {
    if (_mesh.IsSet()) {
        EngineClassesExtensions::SafeDestroy(_mesh.Get());
        // Emptied so that the next build without an id creates a new mesh instead of filling the
        // destroyed one.
        _mesh = {};
    }
}

}  // namespace Loomwork
