#pragma once

// Merges the meshes below a root into one mesh with one sub-mesh per material, in the order the
// materials were first met, drawn by the component's own renderer; the sources' renderers are
// switched off. The storages' fill views batch their piles after each change of the fill. A
// source renderer with more materials than its mesh has sub-meshes gives only as many as there
// are.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class SceneObject;
}  // namespace Engine

namespace Game {

class StaticBatch final : public Engine::Behaviour {
public:
    void Batch();

    // Its own, found on first use.
    const Engine::Ref<Engine::MeshFilter>& MeshFilter();
    const Engine::Ref<Engine::MeshRenderer>& MeshRenderer();

    void SetSourcesRoot(Engine::Ref<Engine::SceneObject> root) { _sourcesRoot = std::move(root); }

    void SetOptimizeMesh(bool value) { _optimizeMesh = value; }

    template <class Self = StaticBatch>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_sourcesRoot", &Self::_sourcesRoot),
                          Field("_optimizeMesh", &Self::_optimizeMesh)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> _sourcesRoot;
    bool _optimizeMesh = true;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    // The output, which the component owns.
    Engine::Ref<Engine::Mesh> _mesh;
};

RUNTIME_TYPE_NAME(StaticBatch, "Game.StaticBatch")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StaticBatch);

}  // namespace Game
