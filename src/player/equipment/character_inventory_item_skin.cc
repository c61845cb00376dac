/*
 * Puts the look of a loaded skin template onto the skinned renderer of a body part. CopyFrom sets
 * the mesh, then a merged material list, then the bones through ApplyBoneMap, and strips outlines
 * last because the copied materials can bring new ones. The source is read and not changed, so one
 * template can dress several targets.
 */
#include "player/equipment/character_inventory_item_skin.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_component_types.h"
#include "world/helpers.h"

namespace Game {

namespace {

constexpr std::string_view kSkinMaterialPrefix = "Skin_";

// The prefix may stand anywhere in the name, null entries are skipped and the first match wins.
// The result is the end iterator when no material matches.
std::vector<Engine::Ref<Engine::Material>>::const_iterator
FindSkinMaterial(const std::vector<Engine::Ref<Engine::Material>>& materials) {
    return std::find_if(materials.begin(), materials.end(), [](const auto& material) {
        return material && material->Name().find(kSkinMaterialPrefix) != std::string::npos;
    });
}

}  // namespace

void CharacterInventoryItemSkin::LoadAsset(const std::string& id, Loaded loaded) {
    const auto factory = CharacterInventoryItemSkinFactory::Instance();
    if (!factory) {
        loaded({});
        return;
    }
    factory->LoadAsset(id, std::move(loaded));
}

void CharacterInventoryItemSkin::Awake() {
    if (!_renderer) {
        _renderer = SceneObject()->GetComponent<Engine::SkinnedMeshRenderer>();
    }
}

void CharacterInventoryItemSkin::CopyFrom(const CharacterInventoryItemSkin& source) {
    if (!_renderer || !source._renderer) {
        return;
    }
    _renderer->SetSharedMesh(source._renderer->SharedMesh());
    std::vector<Engine::Ref<Engine::Material>> materials = source._renderer->SharedMaterials();
    const auto& own = _renderer->SharedMaterials();
    // Both iterators point into their lists, so the swap has to happen before the lists are moved
    // or replaced.
    const auto ownSkin = FindSkinMaterial(own);
    const auto sourceSkin = FindSkinMaterial(materials);
    if (ownSkin != own.end() && sourceSkin != materials.end()) {
        // With own materials Body, Skin_Red and source materials Bark, Skin_Default, the result is
        // Bark, Skin_Red. If either side has no such material, the source's list is taken
        // unchanged.
        materials[static_cast<std::size_t>(sourceSkin - materials.cbegin())] = *ownSkin;
    }
    _renderer->SetSharedMaterials(std::move(materials));
    ApplyBoneMap(source);
    if (_removeStroke) {
        Helpers::RemoveRendererStrokes(_renderer);
    }
}

void CharacterInventoryItemSkin::ApplyBoneMap(const CharacterInventoryItemSkin& source) {
    const std::vector<std::string>& map = source._boneMap;
    if (map.empty()) {
        return;
    }
    const std::vector<Engine::Ref<Engine::SceneObject>>& current = _renderer->Bones();
    if (map.size() != current.size()) {
        Runtime::Console::LogError("Skin " + source.Type() + " bone map in incorrect.");
        return;
    }
    // Looking bones up by name makes their present order irrelevant, so a target reordered by an
    // earlier copy can be reordered again. Of two bones with the same name the later one is used.
    std::unordered_map<std::string, Engine::Ref<Engine::SceneObject>> byName;
    for (const auto& bone : current) {
        if (bone) {
            byName.insert_or_assign(bone->Name(), bone);
        }
    }
    std::vector<Engine::Ref<Engine::SceneObject>> bones;
    bones.reserve(map.size());
    for (const std::string& name : map) {
        const auto found = byName.find(name);
        if (found == byName.end()) {
            Runtime::Console::LogError("Skin " + source.Type() + " bone " + name
                                       + " was not found in map.");
            // The empty entry keeps the following bones at the positions the mesh expects.
            bones.emplace_back();
        } else {
            bones.push_back(found->second);
        }
    }
    _renderer->SetBones(std::move(bones));
}

RUNTIME_RECORD_CONVERSIONS(CharacterInventoryItemSkin)

void RegisterCharacterInventoryItemSkinComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterInventoryItemSkin>();
    ComponentTypes::Register<CharacterInventoryItemSkinFactory>();
}

}  // namespace Game
