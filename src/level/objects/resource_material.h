#pragma once

// The golden look of a resource pickup: every material slot of its renderer but the outline slot
// swapped to the built-in material "Gold", and the template's materials put back.

#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"

namespace Game {

class ResourceMaterial {
public:
    // The built-in path of the golden material.
    static constexpr const char* kGoldMaterial = "Gold";

    // Keeps the renderer's materials as the template's and the outline slot to leave alone.
    void Initialize(Engine::Ref<Engine::Renderer> renderer, int outlineSlot);

    bool GoldenSet() const { return _golden; }

    // Switches the look; the amount's golden factor follows this flag even when the renderer
    // could not change (no renderer, or no golden material).
    void SetGoldenSet(bool golden);

private:
    Engine::Ref<Engine::Renderer> _renderer;
    std::vector<Engine::Ref<Engine::Material>> _defaultMaterials;
    int _outlineSlot = -1;
    bool _golden = false;
};

}  // namespace Game
