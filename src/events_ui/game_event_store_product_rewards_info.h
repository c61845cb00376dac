#pragma once

// The short details of a store card's rewards, listed under its picture: an equipment reward's
// first boost at its least rarity ("Damage 5", "Health +20%"), a backpack's extra capacity
// ("+10"), an outfit's icon on an outlined tile in the reward colours of the card. A chest
// product lists none; a building skin's badge exists for the panel's callers, the card's own
// rewards never add it. Each Initialize adds its details to those already there; a card
// initializes it once, when its content is ready. The event store's cards and the themed
// store's share it.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "events_ui/game_event_store_product_detail_infos.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IProduct;
class RewardSettings;
struct GameEventProductColorSchemeData;

class GameEventStoreProductRewardsInfo : public Engine::Behaviour {
public:
    // `rewardProducts` holds the card's product of each reward, in the rewards' order.
    void Initialize(bool isChestBehavior, const std::vector<RewardSettings>& rewards,
                    const std::vector<std::shared_ptr<IProduct>>& rewardProducts,
                    const GameEventProductColorSchemeData& colorScheme);
    void InitializeEquipment(const RewardSettings& reward);
    void InitializeBackpack(const RewardSettings& reward);
    void InitializeOutfitProduct(const std::shared_ptr<IProduct>& product,
                                 const GameEventProductColorSchemeData& colorScheme);
    // A building skin reward's badge, as it stands in the template.
    void InitializeBuildingSkin(const RewardSettings& reward);

    // Each detail as the player reads it: "Damage 5", "basket +10", "outfit".
    const std::vector<std::string>& Details() const { return _details; }

    template <class Self = GameEventStoreProductRewardsInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardsRoot", &Self::_rewardsRoot),
                          Field("_itemTemplate", &Self::_itemTemplate),
                          Field("_equipmentInfoTemplate", &Self::_equipmentInfoTemplate),
                          Field("_backpackInfoTemplate", &Self::_backpackInfoTemplate),
                          Field("_buildingSkinInfoTemplate", &Self::_buildingSkinInfoTemplate)};
    }

private:
    // A copy of `detailTemplate`'s object under the root, listed as `text`; none without a
    // template or a root.
    template <class Element>
    Engine::Ref<Element> AddDetail(const Engine::Ref<Element>& detailTemplate,
                                   const std::string& text);

    Engine::Ref<Engine::UI::RectTransform> _rewardsRoot;
    Engine::Ref<Engine::SceneObject> _itemTemplate;
    Engine::Ref<GameEventStoreProductEquipmentInfo> _equipmentInfoTemplate;
    Engine::Ref<GameEventStoreProductBackpackInfo> _backpackInfoTemplate;
    Engine::Ref<GameEventStoreProductBuildingSkinInfo> _buildingSkinInfoTemplate;
    std::vector<std::string> _details;
};

RUNTIME_TYPE_NAME(GameEventStoreProductRewardsInfo, "Game.GameEventStoreProductRewardsInfo");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreProductRewardsInfo);

}  // namespace Game
