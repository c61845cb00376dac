#pragma once

// A renderer of a skinned mesh: the mesh it deforms, the bone objects in the order the mesh's
// weights name them, and its blend shape weights (0 to 100 by convention) by index, kept for a
// front end to draw; an index never set reads 0. Scene files give its mesh, materials and bones.

#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/mesh.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    float GetBlendShapeWeight(int index) const {
        const auto found = _blendShapeWeights.find(index);
        return found != _blendShapeWeights.end() ? found->second : 0;
    }

    void SetBlendShapeWeight(int index, float weight) { _blendShapeWeights[index] = weight; }

    // Every weight set, by index.
    const std::unordered_map<int, float>& BlendShapeWeights() const { return _blendShapeWeights; }

    const Ref<Mesh>& SharedMesh() const { return _sharedMesh; }

    void SetSharedMesh(Ref<Mesh> mesh) { _sharedMesh = std::move(mesh); }

    // A bone may be unset (a map entry with no bone of its name).
    const std::vector<Ref<::Engine::SceneObject>>& Bones() const { return _bones; }

    void SetBones(std::vector<Ref<::Engine::SceneObject>> bones) { _bones = std::move(bones); }

    template <class Self = SkinnedMeshRenderer>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("sharedMesh", &Self::_sharedMesh),
            Runtime::Property("sharedMaterials", &Self::SharedMaterials, &Self::SetSharedMaterials),
            Runtime::Field("bones", &Self::_bones)};
    }

private:
    Ref<Mesh> _sharedMesh;
    std::vector<Ref<::Engine::SceneObject>> _bones;
    std::unordered_map<int, float> _blendShapeWeights;
};

RUNTIME_TYPE_NAME(SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer")

}  // namespace Engine
