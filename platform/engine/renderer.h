#pragma once

// What draws an object (a mesh, a sprite, particles). The stand-in keeps the draw order (the
// sorting layer and the order within it) and the materials, one per sub-mesh.

#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Renderer : public Component {
public:
    bool Enabled() const { return _enabled; }

    void SetEnabled(bool enabled) { _enabled = enabled; }

    int SortingLayerId() const { return _sortingLayerId; }

    void SetSortingLayerId(int id) { _sortingLayerId = id; }

    int SortingOrder() const { return _sortingOrder; }

    void SetSortingOrder(int order) { _sortingOrder = order; }

    const std::vector<Ref<Material>>& SharedMaterials() const { return _sharedMaterials; }

    void SetSharedMaterials(std::vector<Ref<Material>> materials) {
        _sharedMaterials = std::move(materials);
    }

    // The first material, or none.
    Ref<Material> SharedMaterial() const {
        return _sharedMaterials.empty() ? Ref<Material>() : _sharedMaterials.front();
    }

    // Replaces the first material (none: there are no materials).
    void SetSharedMaterial(Ref<Material> material) {
        _sharedMaterials.clear();
        if (material.IsSet()) {
            _sharedMaterials.push_back(std::move(material));
        }
    }

private:
    std::vector<Ref<Material>> _sharedMaterials;
    bool _enabled = true;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

RUNTIME_TYPE_NAME(Renderer, "Engine.Renderer")

}  // namespace Engine
