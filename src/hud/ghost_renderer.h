#pragma once

// Draws the meshes under a root once more, each frame, in the built-in silhouette material
// "TransparentShiluette", so a character stays visible as a ghost behind what hides it. The
// meshes are collected (inactive ones too) when it is enabled; those gone since are dropped.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Material;
class MeshFilter;
}  // namespace Engine

namespace Game {

class GhostRenderer final : public Engine::Behaviour {
public:
    static constexpr const char* MaterialPath = "TransparentShiluette";

    // The built-in silhouette material, registered once among the built-in resources.
    static void RegisterMaterial();

    void SetRoot(Engine::Ref<Engine::SceneObject> root) { _root = std::move(root); }

    std::size_t MeshCount() const { return _meshFilters.size(); }

    template <class Self = GhostRenderer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_root", &Self::_root)};
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<Engine::SceneObject> _root;
    std::vector<Engine::Ref<Engine::MeshFilter>> _meshFilters;
    Engine::Ref<Engine::Material> _material;
};

RUNTIME_TYPE_NAME(GhostRenderer, "Game.GhostRenderer");

// The conversions of the component's fields compile once, in ghost_renderer.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GhostRenderer);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GhostRenderer);

}  // namespace Game
