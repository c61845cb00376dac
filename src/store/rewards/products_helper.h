#pragma once

// The store's product factory for one reward setting, as passes, chests and daily rewards name
// their rewards.

#include <memory>
#include <string>

#include "platform/engine/ref.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game {

class IProduct;

// The least and the most of one resource that a reward chest can hold.
struct ChestResourceRange {
    int min = 0;
    int max = 0;
};

class ProductsHelper {
public:
    ProductsHelper() = delete;

    // Over the chest's slots: the most adds each slot's largest amount of the resource, the least
    // only the slots that give nothing else; both 0 for an unknown chest.
    [[nodiscard]] static ChestResourceRange GetChestMinMaxResource(const std::string& chestId,
                                                                   ResourceType resourceType);

    // A resource (and the currency kinds), a reward chest of the settings with its content
    // rolled now, a piece of equipment, a medal of its level, a backpack or a locked pet of the
    // settings; none for an id the settings do not know or a kind without a product here.
    [[nodiscard]] static std::shared_ptr<IProduct> GetProduct(RewardType rewardType,
                                                              ResourceType resourceType,
                                                              const std::string& id, int amount,
                                                              int level);

    // The product of one authored reward, as above.
    [[nodiscard]] static std::shared_ptr<IProduct> GetProduct(const RewardSettings& reward);

    // The icon of the product's view; none without a product, a view or an icon.
    [[nodiscard]] static Engine::Ref<Engine::Sprite>
    GetProductIcon(const std::shared_ptr<IProduct>& product);
};

}  // namespace Game
