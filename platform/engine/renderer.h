#pragma once

// What draws an object (a mesh, a sprite, particles). The stand-in keeps the draw order (the
// sorting layer and the order within it), the materials, one per sub-mesh, and a property block
// per material slot. Materials() makes the renderer's own copies of its shared materials on
// first use (later reads give the same copies), so changing them changes no other renderer.

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/material_property_block.h"
#include "platform/runtime/type_info.h"

namespace Engine {

// Told when a renderer of the object comes into a camera's view or leaves every view.
class IRendererVisibilityReceiver {
public:
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;

protected:
    ~IRendererVisibilityReceiver() = default;
};

class Renderer : public Component {
public:
    bool Enabled() const { return _enabled; }

    void SetEnabled(bool enabled) { _enabled = enabled; }

    // The world box of what it draws: the mesh of the object's mesh filter through the object's
    // transform, or a box of no size at the object's position without a mesh.
    Engine::Bounds Bounds() const;

    // Whether a camera sees it: set by the front end (or a test); seen until told otherwise. A
    // change tells the object's components that implement IRendererVisibilityReceiver.
    bool IsVisible() const { return _isVisible; }

    void SetIsVisible(bool visible);

    int SortingLayerId() const { return _sortingLayerId; }

    void SetSortingLayerId(int id) { _sortingLayerId = id; }

    int SortingOrder() const { return _sortingOrder; }

    void SetSortingOrder(int order) { _sortingOrder = order; }

    const std::vector<Ref<Material>>& SharedMaterials() const { return _sharedMaterials; }

    void SetSharedMaterials(std::vector<Ref<Material>> materials) {
        _sharedMaterials = std::move(materials);
        _ownsMaterials = false;
    }

    // The renderer's own materials: copies of the shared ones, made once and then shared.
    const std::vector<Ref<Material>>& Materials() {
        if (!_ownsMaterials) {
            for (Ref<Material>& material : _sharedMaterials) {
                if (material.IsSet()) {
                    material = Material::Create(*material);
                }
            }
            _ownsMaterials = true;
        }
        return _sharedMaterials;
    }

    // The block drawn over the material of slot `materialIndex`; empty when none was set.
    MaterialPropertyBlock GetPropertyBlock(int materialIndex) const {
        const auto found = _propertyBlocks.find(materialIndex);
        return found != _propertyBlocks.end() ? found->second : MaterialPropertyBlock{};
    }

    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
        _propertyBlocks[materialIndex] = block;
    }

    // The first material, or none.
    Ref<Material> SharedMaterial() const {
        return _sharedMaterials.empty() ? Ref<Material>() : _sharedMaterials.front();
    }

    // Replaces the first material (none: there are no materials).
    void SetSharedMaterial(Ref<Material> material) {
        _sharedMaterials.clear();
        _ownsMaterials = false;
        if (material.IsSet()) {
            _sharedMaterials.push_back(std::move(material));
        }
    }

private:
    std::vector<Ref<Material>> _sharedMaterials;
    // The materials are this renderer's copies (Materials was read since the last assignment).
    bool _ownsMaterials = false;
    std::unordered_map<int, MaterialPropertyBlock> _propertyBlocks;
    bool _enabled = true;
    bool _isVisible = true;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

RUNTIME_TYPE_NAME(Renderer, "Engine.Renderer")

}  // namespace Engine
