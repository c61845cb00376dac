#pragma once

// Where a reward bundle becomes what the player owns: the bundle turned into products in a fixed
// order of kinds (entries the settings do not know drop out silently), and a list of products
// given one by one, so that one that fails is logged and reported and the others are still
// given. Nothing is retried or rolled back.

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game {

class IProduct;
class Rewards;

using ProductList = std::vector<std::shared_ptr<IProduct>>;

class RewardUtils {
public:
    RewardUtils() = delete;

    // Chests, medals, building skins, equipment, backpacks, outfits, pets, resources,
    // blueprints, event premiums, emblems, farm-pass and battle-pass premiums; inside a kind in
    // bundle order. Chests roll their content here.
    [[nodiscard]] static ProductList GetRewardProducts(const Rewards& rewards);

    // Gives each product with the placement and the flag; without an anchor the hero of a
    // loaded level is the anchor. Empty entries are skipped.
    static void GiveReward(std::span<const std::shared_ptr<IProduct>> products,
                           const std::string& placement, Engine::Transform* anchor,
                           bool inGameSpawn);
    // Nothing for a missing or empty bundle.
    static void GiveReward(const Rewards* rewards, const std::string& placement,
                           Engine::Transform* anchor, bool inGameSpawn);
};

}  // namespace Game
