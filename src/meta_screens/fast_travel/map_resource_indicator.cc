/*
 * Decides whether a resource mark shows on a map, and gives it the icon of its resource. One
 * Initialize looks at live unlockable objects; the other works from a level's map data together
 * with the saved purchases and storages. In both, an empty product list shows the mark, and
 * otherwise one matching product is enough. Both then set the icon, whether or not the mark is
 * shown.
 */
#include "meta_screens/fast_travel/map_resource_indicator.h"

#include <algorithm>

#include "buildings/unlockable_by_resource.h"
#include "level/travel/level_map_data.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "platform/runtime/saturating_math.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// The price's total count; authored entries without a resource or with no count add nothing.
int PriceTotal(const std::string& productId) {
    const std::vector<ResourceSet>* price =
        GameSettings::Get().ProductsSettings().GetProductPrice(productId, true);
    int total = 0;
    if (price != nullptr) {
        for (const ResourceSet& set : *price) {
            if (set.Type() != ResourceType::None && set.Count() > 0) {
                // Counts of different resources go into one sum: 30 of one and 20 of another make
                // 50. SafePlus keeps a huge price from overflowing.
                total = Runtime::SafePlus(total, set.Count());
            }
        }
    }
    return total;
}

}  // namespace

void MapResourceIndicator::Initialize(const Unlockables& unlockables) {
    // A product counts only when it is in the table with a live object that is active along with
    // its parents.
    SetShown(_productsId.empty() || std::ranges::any_of(_productsId, [&](const std::string& id) {
                 const auto found = unlockables.find(id);
                 return found != unlockables.end() && found->second && found->second->Object()
                        && found->second->Object()->ActiveInHierarchy();
             }));
    UpdateResourceIcon();
}

void MapResourceIndicator::Initialize(const LevelMapData& mapData) {
    SetShown(_productsId.empty() || std::ranges::any_of(_productsId, [&](const std::string& id) {
                 return GetIndicatorState(id, mapData);
             }));
    UpdateResourceIcon();
}

// Finds the map element that receives resources for the product, then judges by that element's
// storage. An unknown product or a missing save area gives false, which hides the mark unless
// another product matches.
bool MapResourceIndicator::GetIndicatorState(const std::string& productId,
                                             const LevelMapData& mapData) {
    if (productId.empty()) {
        Runtime::Console::LogError("ProductId is null or empty");
        return false;
    }
    const auto& elements = mapData.MapElements();
    const auto element = std::ranges::find(elements, productId,
                                           &LevelMapData::MapElement::LimitedResourceReceiverId);
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    const auto storages = CurrentSaveArea<ResourceStorageArea>();
    if (element == elements.end() || !purchases || !storages) {
        return false;
    }
    const std::string& storage = element->ResourceStorageId;
    // The purchase is looked up under the storage's id, not the product's, and settles the answer
    // before price or blueprint matter.
    if (purchases->IsProductPurchased(storage)) {
        return true;
    }
    // Any one is enough: no blueprint needed, blueprint already used, or something held in storage
    // under the product's own id.
    const bool blueprintReady =
        !GameSettings::Get().ProductsSettings().IsBlueprintRequiredForProduct(productId)
        || purchases->IsProductBlueprintUsed(productId)
        || storages->GetResourcesTotal(productId) > 0;
    // With a price total of 50, a storage holding 49 gives false and one holding 50 gives true,
    // provided the blueprint is ready.
    return storages->GetResourcesTotal(storage) >= PriceTotal(productId) && blueprintReady;
}

void MapResourceIndicator::UpdateResourceIcon() {
    // Without a resource type the image keeps the sprite it already has.
    if (_resourceType == ResourceType::None) {
        return;
    }
    if (const Engine::Ref<Engine::UI::Image> image =
            SceneObject()->GetComponent<Engine::UI::Image>()) {
        const SpriteReference* sprite = GameSettings::Get().GetResourceIcon(_resourceType);
        image->SetSprite(sprite != nullptr ? Engine::Ref<Engine::Sprite>(sprite->Asset())
                                           : nullptr);
    }
}

bool MapResourceIndicator::IsShown() const {
    // Reads the object's own switch, the one SetShown sets, so a closed parent panel does not
    // change the answer.
    return SceneObject()->ActiveSelf();
}

void MapResourceIndicator::SetShown(bool shown) {
    SceneObject()->SetActive(shown);
}

RUNTIME_RECORD_CONVERSIONS(MapResourceIndicator)
ENGINE_COMPONENT_TYPE(MapResourceIndicator)

}  // namespace Game
