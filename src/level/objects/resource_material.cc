/*
 * Swaps a renderer's shared materials between the list captured at initialization and a copy of it
 * with gold in every slot but the outline's.
 */
#include "level/objects/resource_material.h"

#include "platform/engine/resources.h"

namespace Game {

void ResourceMaterial::Initialize(Engine::Ref<Engine::Renderer> renderer, int outlineSlot) {
    _renderer = std::move(renderer);
    _outlineSlot = outlineSlot;
    _defaultMaterials =
        _renderer ? _renderer->SharedMaterials() : std::vector<Engine::Ref<Engine::Material>>{};
}

void ResourceMaterial::SetGoldenSet(bool golden) {
    if (_golden == golden) {
        return;
    }
    _golden = golden;
    if (!_renderer) {
        return;
    }
    if (!golden) {
        _renderer->SetSharedMaterials(_defaultMaterials);
        return;
    }
    const auto gold = Engine::Resources::Load<Engine::Material>(kGoldMaterial);
    if (!gold) {
        return;
    }
    // Starting from the captured defaults, not the renderer's current list, keeps the outline
    // slot's template material. At the default slot -1 no index matches, so every slot turns gold.
    std::vector<Engine::Ref<Engine::Material>> materials = _defaultMaterials;
    for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
        if (i != _outlineSlot) {
            materials[i] = gold;
        }
    }
    _renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace Game
