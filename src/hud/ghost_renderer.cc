/*
 * Collects mesh filters when enabled and submits an extra draw for each of them on every update,
 * leaving the original renderers alone. The material is loaded by path at the same moment, so
 * RegisterMaterial has to come before the component is enabled.
 */
#include "hud/ghost_renderer.h"

#include <algorithm>
#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/graphics.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

// Repeated calls are harmless, as a path already registered is left as it is.
void GhostRenderer::RegisterMaterial() {
    if (Engine::Resources::IsRegistered(MaterialPath)) {
        return;
    }
    Engine::Resources::Register(MaterialPath, [] {
        Engine::Ref<Engine::Material> material = Engine::Material::Create(MaterialPath);
        material->SetShaderName("Sunmeadow/TransparentSilhouette");
        return std::static_pointer_cast<Engine::Object>(material.Shared());
    });
}

// Meshes added under the root later are picked up only by enabling the component again.
void GhostRenderer::OnEnable() {
    _meshFilters = _root ? _root->GetComponentsInChildren<Engine::MeshFilter>(true)
                         : std::vector<Engine::Ref<Engine::MeshFilter>>{};
    _material = Engine::Resources::Load<Engine::Material>(MaterialPath);
}

void GhostRenderer::Update() {
    // A mesh destroyed with its object leaves the list rather than being drawn.
    std::erase_if(_meshFilters,
                  [](const Engine::Ref<Engine::MeshFilter>& filter) { return !filter; });
    if (!_material) {
        return;
    }
    for (const Engine::Ref<Engine::MeshFilter>& filter : _meshFilters) {
        // A filter may live on without a mesh; it stays in the list and is skipped for this frame.
        // The matrix is read anew each time, so the ghost follows its mesh.
        if (filter->SharedMesh()) {
            Engine::Graphics::DrawMesh(filter->SharedMesh(),
                                       filter->Transform().LocalToWorldMatrix(), _material);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(GhostRenderer)
ENGINE_COMPONENT_TYPE(GhostRenderer)

}  // namespace Game
