// The live events' reward showing on the controller: the loot sequence that shows a product's
// rewards one screen after the other before they are handed over, the preview each screen gets,
// and the backpack a reward puts on the hero.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "events/game_event_reward_screens.h"
#include "events/game_event_store_preview_parameters.h"
#include "events/game_events_controller.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "save/wardrobe_data.h"
#include "settings/character_pet_type.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"

namespace Game {
namespace {

// Matches the placement that GameSaveData_OnResourceUpdated leaves out of the daily drop count, so
// resource changes reported with it do not alter drop rates. The two texts have to stay equal.
const std::string kRewardLootPlacement = "event_store_screen";

// The result can be null, and the loot sequence tests it before use.
std::shared_ptr<IProduct> RewardProduct(const RewardSettings& reward) {
    return ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(), reward.Id(),
                                      reward.Amount(), reward.Level());
}

// The preview of rewards of `type` whose ids are `ids`.
GameEventStorePreviewParameters PreviewOf(RewardType type, std::vector<std::string> ids,
                                          const std::string& pose, bool shouldCharacterWithPet) {
    GameEventStorePreviewParameters parameters;
    // Needs at least one id, because three cases read ids.front(). Item, Bag and Outfit take the
    // whole list, while Pet, BuildingSkin and Blueprint show the first id alone. Both callers keep
    // this: one returns early on an empty list, the other passes exactly one id.
    switch (type) {
    case RewardType::Item:
        parameters.IsPreviewEnabled = true;
        parameters.CharacterType = WardrobeCharacterType::Hero;
        parameters.EquipmentItems = std::move(ids);
        parameters.AnimationTrigger = pose;
        break;
    case RewardType::Pet:
        parameters.IsPreviewEnabled = true;
        parameters.PetWithCharacter = shouldCharacterWithPet;
        // The settings translate the reward's id into a pet type; the preview carries that type
        // and not the id.
        parameters.PetType = GameSettings::Get().GetLockedPetType(ids.front());
        break;
    case RewardType::Bag:
        parameters.IsPreviewEnabled = true;
        parameters.CharacterType = WardrobeCharacterType::Hero;
        parameters.BackPackItems = std::move(ids);
        parameters.AnimationTrigger = pose;
        break;
    case RewardType::Outfit:
        parameters.IsPreviewEnabled = true;
        parameters.CharacterType = WardrobeCharacterType::Princess;
        parameters.OutfitItems = std::move(ids);
        parameters.AnimationTrigger = pose;
        break;
    case RewardType::BuildingSkin:
        parameters.IsPreviewEnabled = true;
        parameters.BuildingSkinId = ids.front();
        break;
    case RewardType::Blueprint:
        parameters.IsPreviewEnabled = true;
        parameters.BlueprintId = ids.front();
        break;
    default:
        // A chest shows its event look only with the event's chest views; the rest show the
        // reward grid.
        break;
    }
    return parameters;
}

}  // namespace

void GameEventsController::CollectProductRewards(
    const std::vector<std::shared_ptr<IProduct>>& productRewards) {
    // Replaces the previous list. A chest is swapped for its contents, one level deep: a chest
    // with two resource types followed by a pet becomes three entries.
    _productRewards.clear();
    for (const std::shared_ptr<IProduct>& product : productRewards) {
        if (const auto* chest = dynamic_cast<const ChestProduct*>(product.get())) {
            for (const auto& [type, amount] : chest->Content()) {
                _productRewards.push_back(std::make_shared<ResourceProduct>(
                    type, amount, ProductViewsHandler::Instance().GetProductView(type, amount)));
            }
        } else {
            // Other products are shared, not copied. A null entry fails the cast as well and is
            // kept as null, so readers of the list must expect it.
            _productRewards.push_back(product);
        }
    }
}

GameEventStorePreviewParameters
GameEventsController::GetProductPreviewParameters(const std::vector<RewardSettings>& rewards,
                                                  const std::string& contentCharacterPose,
                                                  bool shouldCharacterWithPet) {
    // PreviewOf needs an id, so an empty list gets default parameters instead.
    if (rewards.empty()) {
        return {};
    }
    std::vector<std::string> ids;
    ids.reserve(rewards.size());
    for (const RewardSettings& reward : rewards) {
        ids.push_back(reward.Id());
    }
    // The first reward's type decides the preview for the whole list, so the rewards should share
    // one type. ContinueProductLoot passes a list here only after checking that.
    return PreviewOf(rewards.front().RewardType(), std::move(ids), contentCharacterPose,
                     shouldCharacterWithPet);
}

GameEventStorePreviewParameters
GameEventsController::GetProductPreviewScreenParameters(const RewardSettings& currentReward,
                                                        const std::string& contentCharacterPose,
                                                        bool shouldCharacterWithPet) {
    return PreviewOf(currentReward.RewardType(), {currentReward.Id()}, contentCharacterPose,
                     shouldCharacterWithPet);
}

void GameEventsController::ShowProductLoot(const IGameEventProduct& product,
                                           std::vector<RewardSettings> rewardList,
                                           std::function<void(bool)> onComplete,
                                           bool shouldCharacterWithPet) {
    // The product lends just its pose. What is shown comes from `rewardList`, and the pose is
    // copied into each later step, so the product need not outlive this call.
    ContinueProductLoot(product.ContentCharacterPose(), std::move(rewardList),
                        std::move(onComplete), shouldCharacterWithPet);
}

void GameEventsController::ContinueProductLoot(const std::string& contentCharacterPose,
                                               std::vector<RewardSettings> remaining,
                                               std::function<void(bool)> onComplete,
                                               bool shouldCharacterWithPet) {
    // The end of the sequence, reached also at once when the first list is empty. `onComplete` is
    // called without a test, so it must hold a function.
    if (remaining.empty()) {
        onComplete(true);
        return;
    }
    GameEventRewardScreens& screens = GameEventRewardScreens::Current();
    // Each screen continues the sequence when it closes; a screen that is not there, at once.
    auto next = [weak = weak_from_this(), pose = contentCharacterPose,
                 onComplete](std::vector<RewardSettings> rest) {
        // A screen may close after the controller is gone or disposed. The sequence then stops
        // there and `onComplete` is not called. The weak pointer also requires the controller to
        // be owned by a shared pointer.
        if (const auto self = weak.lock(); self != nullptr && !self->_disposed) {
            // The caller's pet flag covers the first step; each later step passes true.
            self->ContinueProductLoot(pose, std::move(rest), onComplete, true);
        }
    };
    const RewardType first = remaining.front().RewardType();
    // Decided anew at each step from what is left. For Item, Bag, Item, Item the first Item and
    // the Bag get a screen each, then the last two are alike and share one: three screens for four
    // rewards. Several pets or bags in a row are still shown one by one.
    const bool alike =
        (first == RewardType::Resource || first == RewardType::Outfit || first == RewardType::Item)
        && std::ranges::all_of(remaining, [first](const RewardSettings& reward) {
               return reward.RewardType() == first;
           });
    if (alike) {
        GameEventStorePreviewParameters parameters =
            GetProductPreviewParameters(remaining, contentCharacterPose, shouldCharacterWithPet);
        parameters.IsRewardsEnabled = true;
        for (const RewardSettings& reward : remaining) {
            // A reward without a product is left out of the grid, though its id stays in the
            // preview built above.
            if (auto product = RewardProduct(reward)) {
                parameters.ProductRewards.push_back(std::move(product));
            }
        }
        // This screen covers all that remained, so it continues with an empty list, which ends the
        // sequence.
        if (!screens.ShowStorePreview(parameters, [next] { next({}); })) {
            next({});
        }
        return;
    }
    // Copied on purpose: after the erase below, a reference to the front would name the next
    // reward or nothing.
    const RewardSettings reward = remaining.front();
    remaining.erase(remaining.begin());
    const std::shared_ptr<IProduct> product = RewardProduct(reward);
    // Holds its own copy of the list without the current reward, since the screen may call it long
    // after this method has returned.
    auto rest = [next, remaining] {
        next(remaining);
    };
    if (reward.RewardType() == RewardType::Chest) {
        // The chest is given before its loot screen is asked for, so the giving does not depend on
        // the screen being there. The other kinds of reward are shown by this sequence but not
        // given by it.
        if (product != nullptr) {
            product->Give(nullptr, kRewardLootPlacement, false);
        }
        if (!screens.ShowChestLoot({product, reward.Id(), kRewardLootPlacement}, rest)) {
            rest();
        }
        return;
    }
    GameEventStorePreviewParameters parameters =
        GetProductPreviewScreenParameters(reward, contentCharacterPose, shouldCharacterWithPet);
    // A building skin is shown without the reward grid, even though its product is still added to
    // the parameters.
    parameters.IsRewardsEnabled = reward.RewardType() != RewardType::BuildingSkin;
    if (product != nullptr) {
        parameters.ProductRewards.push_back(product);
    }
    // A screen that is refused must still move the sequence on, or the remaining rewards and
    // `onComplete` would be lost.
    if (!screens.ShowStorePreview(parameters, rest)) {
        rest();
    }
}

void GameEventsController::TryEquipProduct(WardrobeCharacterType characterType,
                                           const std::shared_ptr<IProduct>& product) {
    // None is taken as no particular character and treated like the hero; a product meant for
    // another character is ignored.
    if (characterType != WardrobeCharacterType::None
        && characterType != WardrobeCharacterType::Hero) {
        return;
    }
    // The shared cast matters: the callback below captures the pointer and keeps the backpack
    // alive until the show equips it.
    const auto backpack = std::dynamic_pointer_cast<const BackpackProduct>(product);
    if (backpack == nullptr) {
        return;
    }
    // The show equips when the camera reaches the hero, or at once when it is cut short.
    if (!GameEventRewardScreens::Current().PlayBackpackEquipShow(
            [backpack] { TryEquipBackpack(backpack.get()); })) {
        TryEquipBackpack(backpack.get());
    }
}

void GameEventsController::TryEquipBackpack(const BackpackProduct* backpack) {
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    if (backpack == nullptr || backpacks == nullptr) {
        return;
    }
    // Read before the new backpack is set, as the report needs both the old and the new id.
    const std::string previous = backpacks->GetActivePlayerBackpack();
    backpacks->SetActivePlayerBackpack(backpack->Id());
    AnalyticsHelper::BackpackChange(previous, backpack->Id(), true);
}

// Equips at once, without the show. A product that is not a backpack casts to null, which
// TryEquipBackpack ignores.
void GameEventsController::TryEquipProductInternal(WardrobeCharacterType characterType,
                                                   const std::shared_ptr<IProduct>& product) {
    if (characterType == WardrobeCharacterType::None
        || characterType == WardrobeCharacterType::Hero) {
        TryEquipBackpack(dynamic_cast<const BackpackProduct*>(product.get()));
    }
}

}  // namespace Game
