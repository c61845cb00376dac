/*
 * Finds an outfit item's icon in the configured atlas, and registers the wardrobe's view component
 * and the hero's built-in materials with the engine.
 */
#include "cosmetics/wardrobe/wardrobe_view_content.h"

#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<Engine::Sprite> WardrobeViewContent::GetItemIcon(const std::string& id) const {
    // Without an atlas name the path would be just a slash and the id, so no lookup is made.
    if (_outfitItemsSpriteAtlas.empty()) {
        return {};
    }
    // An atlas "icons/outfits" and the id "cap" give "icons/outfits/cap". A path that is not
    // registered is never loaded and gives an empty reference, so a caller must check the result.
    const std::string path = _outfitItemsSpriteAtlas + "/" + id;
    return Engine::Resources::IsRegistered(path) ? Engine::Resources::Load<Engine::Sprite>(path)
                                                 : Engine::Ref<Engine::Sprite>();
}

RUNTIME_RECORD_CONVERSIONS(WardrobeViewContent)

void RegisterWardrobeComponentTypes() {
    Engine::ComponentTypes::Register<WardrobeViewContent>();
    // The built-in outfit colours of the hero that the island's scene names.
    Engine::RegisterBuiltInMaterials({"Skin_HeroHair", "Skin_Hair_hero_hair_brown",
                                      "Skin_Hair_hero_hair_blond", "Skin_Tunic_hero_tunic_plain",
                                      "Skin_Tunic_hero_tunic_green", "Skin_Tunic_hero_tunic_red",
                                      "Skin_Tunic_hero_tunic_gold"});
}

}  // namespace Game
