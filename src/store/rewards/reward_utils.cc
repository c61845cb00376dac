/*
 * Converts a reward bundle into products and gives products to the player. Conversion walks the
 * bundle's lists in a fixed sequence and checks ids against the settings where a kind has a
 * lookup, while giving calls each product in turn and contains its failure. The bundle overload
 * joins the two steps. Changes to the save happen inside the products' own Give, so a failure part
 * way leaves the earlier grants in place.
 */
#include "store/rewards/reward_utils.h"

#include <exception>

#include "platform/engine/behaviour.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "resources/rewards.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "settings/medals_settings.h"
#include "settings/pet_settings.h"
#include "settings/products_settings.h"
#include "settings/random_by_weight.h"
#include "settings/reward_chests_settings.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"
#include "store/rewards/reward_services.h"
#include "world/location.h"

namespace Game {

namespace {

// Builds a new view on each call, for emblems and pass premiums, whose views are not taken from
// ProductViewsHandler.
std::shared_ptr<const ProductView> OwnView(RewardType kind, std::string id) {
    return std::make_shared<const ProductView>(
        ProductView{kind, ResourceType::None, std::move(id), 0, std::nullopt});
}

// Null when no location is loaded or it has no hero yet, so products must accept a null anchor.
// The pointer is borrowed from the hero and should not be kept beyond the giving.
Engine::Transform* HeroTransform() {
    const Engine::Ref<Location>& location = Location::Instance();
    if (!location) {
        return nullptr;
    }
    const Engine::Ref<Engine::Behaviour>& hero = location->PlayerCharacter();
    return hero ? &hero->Transform() : nullptr;
}

}  // namespace

ProductList RewardUtils::GetRewardProducts(const Rewards& rewards) {
    const GameSettings& settings = GameSettings::Get();
    ProductViewsHandler& views = ProductViewsHandler::Instance();
    ProductList products;
    // An entry yields at most one product, so the entry count is an upper bound and the vector
    // never regrows here.
    products.reserve(rewards.Count());
    for (const std::string& id : rewards.Chests()) {
        if (const RewardChest* chest = settings.RewardChests().GetChest(id)) {
            products.push_back(std::make_shared<ChestProduct>(
                *chest, views.GetProductView(RewardType::Chest, id), Helpers::SharedRandom()));
        }
    }
    for (const MedalReward& medal : rewards.Medals()) {
        if (settings.MedalSettings().ContainsMedal(medal.Id())) {
            products.push_back(std::make_shared<MedalProduct>(
                medal.Id(), medal.Level(),
                views.GetProductView(RewardType::Medal, medal.Id(), medal.Level())));
        }
    }
    // Building skins and outfits: the cosmetics' sections list no ids yet, so every entry drops
    // out as an unknown id does.
    for (const EquipmentReward& item : rewards.Equipments()) {
        // Equipment ids are not checked here, so each entry becomes a product.
        products.push_back(std::make_shared<EquipmentProduct>(
            item.EquipmentID(), item.Rarity(), item.Level(),
            views.GetProductView(RewardType::Item, item.EquipmentID())));
    }
    for (const std::string& id : rewards.Backpacks()) {
        if (const auto* backpack = settings.Backpacks().GetDescriptor(id)) {
            products.push_back(std::make_shared<BackpackProduct>(
                id, backpack->CapacityBonus(), views.GetProductView(RewardType::Bag, id)));
        }
    }
    for (const std::string& id : rewards.Pets()) {
        if (settings.Pets().ContainsLockedPet(id)) {
            products.push_back(
                std::make_shared<PetProduct>(id, views.GetProductView(RewardType::Pet, id)));
        }
    }
    for (const ResourceIntPair& resource : rewards.Resources()) {
        // The value is passed on unchanged, even when zero or negative; the product deals with it
        // when given.
        products.push_back(std::make_shared<ResourceProduct>(
            resource.Type(), resource.Value(), views.GetProductView(resource.Type(), 0)));
    }
    const auto& blueprintIds = settings.ProductsSettings().BlueprintIds();
    for (const BlueprintReward& blueprint : rewards.Blueprints()) {
        if (blueprintIds.contains(blueprint.Id)) {
            products.push_back(std::make_shared<BlueprintProduct>(
                blueprint.Id, views.GetProductView(RewardType::Blueprint, blueprint.Id),
                blueprint.Type));
        }
    }
    // Event premiums: the live events' section lists no events yet, so they drop out too.
    for (const EmblemReward& emblem : rewards.Emblems()) {
        if (emblem.Emblem != EmblemReward::kNoEmblem) {
            std::string id = std::to_string(emblem.Emblem);
            // UnsupportedProduct stores the kind name as a string_view, so the name must outlive
            // the product, as a string literal does. The product is still listed, and its failure
            // shows up only when it is given.
            products.push_back(std::make_shared<UnsupportedProduct>(
                "EmblemProduct", id, OwnView(RewardType::Emblem, id)));
        }
    }
    for (const FarmPassPremiumReward& premium : rewards.FarmPassPremium()) {
        // Only an empty id drops out; the id is not compared with the settings.
        if (!premium.PassId.empty()) {
            products.push_back(
                std::make_shared<UnsupportedProduct>("FarmPassPremiumProduct", premium.PassId,
                                                     OwnView(RewardType::None, premium.PassId)));
        }
    }
    for (const BattlePassPremiumReward& premium : rewards.BattlePassPremium()) {
        // This checks the settings only. Giving the product also needs the pass's season in the
        // save, and throws without it.
        if (settings.ContainsBattlePass(premium.PassId)) {
            products.push_back(std::make_shared<BattlePassPremiumProduct>(
                premium.PassId, premium.PremiumType, OwnView(RewardType::None, premium.PassId)));
        }
    }
    return products;
}

void RewardUtils::GiveReward(std::span<const std::shared_ptr<IProduct>> products,
                             const std::string& placement, Engine::Transform* anchor,
                             bool inGameSpawn) {
    // Resolved once before the loop, so all products of one call share the same anchor.
    if (anchor == nullptr) {
        anchor = HeroTransform();
    }
    for (const std::shared_ptr<IProduct>& product : products) {
        if (product == nullptr) {
            continue;
        }
        // The try block sits inside the loop so that one exception costs one product. With
        // products A, B and C, where B throws, A and C are given and B is reported.
        try {
            product->Give(anchor, placement, inGameSpawn);
        } catch (...) {
            // The exception must be read inside the handler, because std::current_exception is
            // null once the handler has ended.
            const std::string error = Runtime::ExceptionText(std::current_exception());
            Runtime::Console::LogError(error);
            // An override of TrackRewardError must not throw: an exception from here would leave
            // the loop and the remaining products would not be given.
            RewardServices::Current().TrackRewardError(
                "Failed to give product of type " + std::string(product->KindName()) + ".", error);
        }
    }
}

void RewardUtils::GiveReward(const Rewards* rewards, const std::string& placement,
                             Engine::Transform* anchor, bool inGameSpawn) {
    if (rewards == nullptr || rewards->Count() == 0) {
        return;
    }
    // The whole list is built before the first Give, so chest contents are rolled before any grant
    // changes the save.
    const ProductList products = GetRewardProducts(*rewards);
    GiveReward(products, placement, anchor, inGameSpawn);
}

}  // namespace Game
