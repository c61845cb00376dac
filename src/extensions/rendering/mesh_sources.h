#pragma once

// The meshes a batcher or combiner merges: the active mesh filters on or below a root, depth
// first, without those on the merging component's own object, those without a mesh or whose mesh
// the CPU cannot read (logged) and those without a renderer.

#include <vector>

#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Loomwork {

struct MeshSource {
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
};

[[nodiscard]] std::vector<MeshSource> CollectMeshSources(const Engine::SceneObject& root,
                                                         const Engine::SceneObject& own);

}  // namespace Loomwork
