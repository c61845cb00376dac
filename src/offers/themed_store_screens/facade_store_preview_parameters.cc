/*
 * Turns one preview description of a store purchase into the parameters of the reward preview
 * screen. The store's id, logo, colours and decor are copied for every preview, and the rest
 * depends on the rewards. The tiles come from all the rewards, while the first reward alone
 * decides what is staged. It changes no game state and only reads the game settings and the
 * products helper.
 */
#include "offers/themed_store_screens/facade_store_preview_parameters.h"

#include <algorithm>

#include "offers/themed_store/facade_store_screens.h"
#include "settings/character_pet_type.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "settings/sprite_reference.h"
#include "store/rewards/products_helper.h"

namespace Game {

StorePreviewScreenParameters GetProductPreviewScreenParameters(const FacadeStorePreview& preview) {
    StorePreviewScreenParameters parameters;
    parameters.StoreId = preview.storeId;
    parameters.LogoObject = preview.logo;
    parameters.ColorScheme = preview.colorScheme;
    parameters.RewardPreviewDecor = preview.decor;
    // Without rewards only the store's own fields are filled, and any products in the preview are
    // left out too. Returning here also lets the code below read the first reward.
    if (preview.rewards.empty()) {
        return parameters;
    }
    // One reward of another type is enough: a building skin together with an item still gives
    // tiles.
    parameters.IsRewardsEnabled =
        std::ranges::any_of(preview.rewards, [](const RewardSettings& reward) {
            return reward.RewardType() != RewardType::BuildingSkin;
        });
    parameters.ProductRewards = preview.products;
    // Products the caller supplies are used as they are; they are built from the rewards only when
    // there are none.
    if (parameters.ProductRewards.empty()) {
        for (const RewardSettings& reward : preview.rewards) {
            // A reward for which the helper returns no product is skipped, so there can be fewer
            // tiles than rewards.
            if (std::shared_ptr<IProduct> product =
                    ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(),
                                               reward.Id(), reward.Amount(), reward.Level())) {
                parameters.ProductRewards.push_back(std::move(product));
            }
        }
    }
    // Ids of all rewards are collected, whatever their type. An item followed by a pet is staged
    // as equipment with both ids in the list.
    std::vector<std::string> ids;
    for (const RewardSettings& reward : preview.rewards) {
        ids.push_back(reward.Id());
    }
    const RewardSettings& first = preview.rewards.front();
    switch (first.RewardType()) {
    case RewardType::Item:
        parameters.IsPreviewEnabled = true;
        parameters.CharacterType = WardrobeCharacterType::Hero;
        parameters.EquipmentItems = std::move(ids);
        parameters.AnimationTrigger = preview.animationTrigger;
        break;
    case RewardType::Pet:
        parameters.IsPreviewEnabled = true;
        parameters.PetWithCharacter = preview.petWithCharacter;
        // Only the first pet is staged; its reward id is looked up in the settings and the
        // resulting type is passed as an int.
        parameters.PetType = static_cast<int>(GameSettings::Get().GetLockedPetType(first.Id()));
        break;
    case RewardType::Bag:
        parameters.IsPreviewEnabled = true;
        parameters.CharacterType = WardrobeCharacterType::Hero;
        parameters.BackPackItems = std::move(ids);
        parameters.AnimationTrigger = preview.animationTrigger;
        break;
    case RewardType::Outfit:
        parameters.IsPreviewEnabled = true;
        parameters.CharacterType = WardrobeCharacterType::Princess;
        parameters.OutfitItems = std::move(ids);
        parameters.AnimationTrigger = preview.animationTrigger;
        break;
    case RewardType::BuildingSkin:
        parameters.IsPreviewEnabled = true;
        break;
    case RewardType::Blueprint:
        parameters.IsPreviewEnabled = true;
        // If the settings have no icon for this id, the icon keeps its default while the preview
        // stays enabled and still gets the id.
        if (const SpriteReference* icon =
                GameSettings::Get().ProductsSettings().GetBlueprintIcon(first.Id())) {
            parameters.BlueprintIcon = Engine::Ref<Engine::Sprite>(icon->Asset());
        }
        parameters.BlueprintId = first.Id();
        break;
    default:
        // Resources, and chests: a chest is staged only by a store look's chest preview.
        break;
    }
    return parameters;
}

}  // namespace Game
