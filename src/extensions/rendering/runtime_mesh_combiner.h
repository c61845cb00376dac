#pragma once

// Merges the meshes below a root into one single-material mesh drawn by the combiner's own
// renderer, and disables the renderers it merged. A combine under a mesh id keeps the result in
// a cache shared by every combiner for the whole run, so objects alike in the same state (the
// parts a harvested emitter still shows, say) reuse one mesh: a combine that asks for the cache
// and finds its id builds nothing and switches the same renderers off. A combine without an id
// builds into the combiner's own mesh and leaves the cache alone.
//
// The sources are collected once, at the first combine; a source whose object is inactive at a
// build is left out and keeps its renderer on.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "extensions/rendering/mesh_sources.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class RuntimeMeshCombiner final : public Engine::Behaviour {
public:
    enum class TriggerType : std::int32_t {
        Manual = 0,
        OnAwake = 1,
        OnStart = 2
    };

    struct Setup {
        Engine::Ref<Engine::SceneObject> meshFiltersRoot{};
        // The id of a combine that names none.
        std::string meshId{};
        bool optimizeMesh = true;
        TriggerType triggerType = TriggerType::Manual;
    };

    // Before the object is first active.
    void Configure(Setup setup) { _setup = std::move(setup); }

    // Under the default id, without the cache.
    void Combine() { Combine({}, false); }

    // Under `meshId` (the default id when empty).
    void Combine(const std::string& meshId, bool useCache);

    const std::vector<Engine::Ref<Engine::Material>>& MaterialsOverride() const {
        return _materialsOverride;
    }

    // Drawn instead of the merged mesh's material; applied at once.
    void SetMaterialsOverride(std::vector<Engine::Ref<Engine::Material>> materials);

protected:
    void Awake() override;
    void Start() override;

    void OnDestroy() override { DestroyOwnMesh(); }

private:
    struct CacheData {
        Engine::Ref<Engine::Mesh> mesh;
        Engine::Ref<Engine::Material> material;
        // Per source: true for one left out of the mesh, whose renderer stays on.
        std::vector<bool> enabledRenderers;
    };

    static std::vector<std::pair<std::string, CacheData>>& Cache();
    // The merged mesh of the sources that are active, and the material of the first of them.
    CacheData Build(const std::string& id);
    void DestroyOwnMesh();
    void ApplyMaterials();

    Setup _setup;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    // The uncached mesh the combiner owns.
    Engine::Ref<Engine::Mesh> _mesh;
    bool _sourcesCollected = false;
    std::vector<MeshSource> _sources;
    Engine::Ref<Engine::Material> _originalMaterial;
    std::vector<Engine::Ref<Engine::Material>> _materialsOverride;
};

RUNTIME_TYPE_NAME(RuntimeMeshCombiner, "Loomwork.RuntimeMeshCombiner")

}  // namespace Loomwork
