/*
 * Shows a wardrobe item on a card by asking the current equipment services for its picture.
 */
#include "hero_screens/wardrobe_item_card.h"

#include <memory>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_services.h"

namespace Game {

void WardrobeItemCard::Init(const std::string& outfitId) {
    _outfitId = outfitId;
    // The id is already stored, so OutfitId is right even on a card without an image.
    if (!_icon) {
        return;
    }
    const std::shared_ptr<IWardrobeOutfits> wardrobe = EquipmentServices::Current().Wardrobe();
    // A null sprite is set too, so a reused card drops the previous item's picture.
    _icon->SetSprite(wardrobe ? wardrobe->GetItemIcon(outfitId) : Engine::Ref<Engine::Sprite>());
}

RUNTIME_RECORD_CONVERSIONS(WardrobeItemCard)

void RegisterWardrobeItemCardComponentTypes() {
    Engine::ComponentTypes::Register<WardrobeItemCard>();
}

}  // namespace Game
