/*
 * Filters a root's mesh filters down to pairs that can be merged, keeping the order of the walk,
 * on which RuntimeMeshCombiner relies when it matches renderer flags to sources by index.
 */
#include "extensions/rendering/mesh_sources.h"

#include "platform/engine/mesh.h"
#include "platform/runtime/console.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

std::vector<MeshSource> CollectMeshSources(const Engine::SceneObject& root,
                                           const Engine::SceneObject& own) {
    std::vector<MeshSource> sources;
    for (const auto& filter : root.GetComponentsInChildren<Engine::MeshFilter>()) {
        // The merging object may itself be the root, and its filter shows the merged result, which
        // must not become a source.
        if (filter->SceneObject().Get() == &own) {
            continue;
        }
        const Engine::Ref<Engine::Mesh>& mesh = filter->SharedMesh();
        if (!mesh) {
            continue;  // nothing to draw
        }
        if (!mesh->IsReadable()) {
            // Logged rather than thrown, so the remaining meshes still get merged.
            Runtime::Console::LogError("Not readable mesh: '" + mesh->Name() + " ("
                                       + Runtime::TypeOf<Engine::Mesh>()->FullName() + ")'");
            continue;
        }
        if (auto renderer = filter->SceneObject()->GetComponent<Engine::MeshRenderer>()) {
            sources.push_back({filter, renderer});
        }
    }
    return sources;
}

}  // namespace Loomwork
