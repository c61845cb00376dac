/*
 * Turns one reward setting into a product the store can show and give, and answers two display
 * questions: how much of a resource a chest may hold and which icon a product has. The factory
 * picks the product class by reward kind, looks up settings where a kind needs a descriptor, and
 * attaches a view from ProductViewsHandler. It changes no save data; that happens later, when the
 * product is given. Callers must expect a null product.
 */
#include "store/rewards/products_helper.h"

#include <algorithm>

#include "platform/engine/sprite.h"
#include "platform/runtime/saturating_math.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "settings/pet_settings.h"
#include "settings/random_by_weight.h"
#include "settings/reward_chests_settings.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"

namespace Game {

namespace {

// The view is asked for with amount 0, so one view serves a resource whatever the amount; the real
// amount lives in the product.
std::shared_ptr<IProduct> Resource(ResourceType type, int amount) {
    return std::make_shared<ResourceProduct>(
        type, amount, ProductViewsHandler::Instance().GetProductView(type, 0));
}

}  // namespace

ChestResourceRange ProductsHelper::GetChestMinMaxResource(const std::string& chestId,
                                                          ResourceType resourceType) {
    ChestResourceRange range;
    const RewardChest* chest = GameSettings::Get().RewardChests().GetChest(chestId);
    if (chest == nullptr) {
        return range;
    }
    // Take a slot of Wood 2-4 or Wood 6-9 and a slot of Wood 5-5 or Gold 1-3. The first adds 2 to
    // the minimum and 9 to the maximum; the second adds 0 and 5, as it may give Gold. The Wood
    // range is 2 to 14.
    for (const RewardChest::Slot& slot : chest->Slots()) {
        int least = 0;
        int most = 0;
        bool only = !slot.Elements().empty();
        bool first = true;
        for (const RewardChest::SlotElement& element : slot.Elements()) {
            if (element.Resource() != resourceType) {
                only = false;
                continue;
            }
            // The first match sets the minimum directly; comparing it with the initial 0 would
            // keep every positive minimum at 0.
            least = first ? element.Amount().Min : std::min(least, element.Amount().Min);
            most = std::max(most, element.Amount().Max);
            first = false;
        }
        // Negative bounds count as 0, and the sums saturate instead of wrapping.
        range.min = Runtime::SafePlus(range.min, only ? std::max(least, 0) : 0);
        range.max = Runtime::SafePlus(range.max, std::max(most, 0));
    }
    return range;
}

std::shared_ptr<IProduct> ProductsHelper::GetProduct(RewardType rewardType,
                                                     ResourceType resourceType,
                                                     const std::string& id, int amount, int level) {
    const GameSettings& settings = GameSettings::Get();
    ProductViewsHandler& views = ProductViewsHandler::Instance();
    switch (rewardType) {
    case RewardType::Resource:
        return Resource(resourceType, amount);
    case RewardType::Coins:
        return Resource(ResourceType::Money, amount);
    case RewardType::Tiket:
        return Resource(ResourceType::Ticket, amount);
    case RewardType::Gold:
        return Resource(ResourceType::Gold, amount);
    case RewardType::Scroll:
        return Resource(ResourceType::Scroll, amount);
    // Each call rolls the chest again, so keep the returned product if the content shown must be
    // the content given.
    case RewardType::Chest: {
        const RewardChest* chest = settings.RewardChests().GetChest(id);
        return chest == nullptr
                   ? nullptr
                   : std::make_shared<ChestProduct>(*chest,
                                                    views.GetProductView(RewardType::Chest, id),
                                                    Helpers::SharedRandom());
    }
    case RewardType::Item:
        // The arguments carry no rarity, so the value-initialized one is used; the id is not
        // looked up in the settings.
        return std::make_shared<EquipmentProduct>(id, ItemRarity{}, level,
                                                  views.GetProductView(RewardType::Item, id));
    case RewardType::Outfit:
        return std::make_shared<OutfitProduct>(id, views.GetProductView(RewardType::Outfit, id));
    case RewardType::Medal:
        return std::make_shared<MedalProduct>(id, level,
                                              views.GetProductView(RewardType::Medal, id, level));
    case RewardType::Bag:
        if (const auto* backpack = settings.Backpacks().GetDescriptor(id)) {
            return std::make_shared<BackpackProduct>(id, backpack->CapacityBonus(),
                                                     views.GetProductView(RewardType::Bag, id));
        }
        return nullptr;
    case RewardType::Pet:
        return settings.Pets().ContainsLockedPet(id)
                   ? std::make_shared<PetProduct>(id, views.GetProductView(RewardType::Pet, id))
                   : nullptr;
    // Blueprints and emblems also end here; RewardUtils::GetRewardProducts makes those from a
    // bundle.
    default:
        return nullptr;
    }
}

std::shared_ptr<IProduct> ProductsHelper::GetProduct(const RewardSettings& reward) {
    return GetProduct(reward.RewardType(), reward.ResourceType(), reward.Id(), reward.Amount(),
                      reward.Level());
}

Engine::Ref<Engine::Sprite>
ProductsHelper::GetProductIcon(const std::shared_ptr<IProduct>& product) {
    const std::shared_ptr<const ProductView> view = product ? product->View() : nullptr;
    return view != nullptr && view->Icon ? Engine::Ref<Engine::Sprite>(view->Icon->Asset())
                                         : Engine::Ref<Engine::Sprite>{};
}

}  // namespace Game
