/*
 * Turns a card's rewards into detail lines and matching elements. Initialize sends each reward by
 * its type to a handler, which looks up what it needs in the settings, composes a text and hands
 * it with a template to AddDetail. AddDetail records the text and clones the template under the
 * root, and the handler then fills the clone. A handler therefore has to cope with getting no
 * clone, while its text is listed all the same.
 */
#include "events_ui/game_event_store_product_rewards_info.h"

#include <type_traits>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "resources/reward_settings.h"
#include "settings/backpack_settings.h"
#include "settings/boost.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/rarity_boost.h"
#include "store/rewards/products_helper.h"

namespace Game {

void GameEventStoreProductRewardsInfo::Initialize(
    bool isChestBehavior, const std::vector<RewardSettings>& rewards,
    const std::vector<std::shared_ptr<IProduct>>& rewardProducts,
    const GameEventProductColorSchemeData& colorScheme) {
    if (isChestBehavior) {
        return;
    }
    // Goes by index because rewards and products are matched by position.
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const RewardSettings& reward = rewards[index];
        switch (reward.RewardType()) {
        case RewardType::Item:
            InitializeEquipment(reward);
            break;
        case RewardType::Bag:
            InitializeBackpack(reward);
            break;
        case RewardType::Outfit:
            // A product list shorter than the rewards yields a null product here instead of a read
            // past its end; the outfit's tile is still added.
            InitializeOutfitProduct(index < rewardProducts.size() ? rewardProducts[index] : nullptr,
                                    colorScheme);
            break;
        default:
            break;
        }
    }
}

void GameEventStoreProductRewardsInfo::InitializeEquipment(const RewardSettings& reward) {
    const auto* descriptor = GameSettings::Get().GetEquipmentDescriptor(reward.Id());
    if (descriptor == nullptr) {
        return;
    }
    // The list is kept in a local because the boost taken from its first element is used until the
    // end of the method.
    const std::vector<GameSettings::RarityBoost> boosts =
        descriptor->GetBoosts(descriptor->MinRarity());
    // An item without boosts gets neither a text nor an element, and front() below needs at least
    // one entry.
    if (boosts.empty()) {
        return;
    }
    const GameSettings::Boost& boost = boosts.front().Boost();
    if (const Engine::Ref<GameEventStoreProductEquipmentInfo> info =
            AddDetail(_equipmentInfoTemplate,
                      GameEventStoreProductEquipmentInfo::Describe(*descriptor, boost))) {
        info->Initialize(*descriptor, boost);
    }
}

void GameEventStoreProductRewardsInfo::InitializeBackpack(const RewardSettings& reward) {
    // An id without a backpack descriptor adds nothing, not even a text.
    if (const auto* backpack = GameSettings::Get().Backpacks().GetDescriptor(reward.Id())) {
        if (const Engine::Ref<GameEventStoreProductBackpackInfo> info =
                AddDetail(_backpackInfoTemplate,
                          reward.Id() + " +" + std::to_string(backpack->CapacityBonus()))) {
            info->Initialize(*backpack);
        }
    }
}

void GameEventStoreProductRewardsInfo::InitializeOutfitProduct(
    const std::shared_ptr<IProduct>& product, const GameEventProductColorSchemeData& colorScheme) {
    const Engine::Ref<Engine::SceneObject> tile = AddDetail(_itemTemplate, "outfit");
    if (!tile) {
        return;
    }
    // The icon, the tile's back in the reward outline colour and the icon's in the content one.
    if (const auto back = tile->GetComponent<Engine::UI::Image>()) {
        back->SetColor(colorScheme._rewardOutline);
    }
    // The icon is found by the child's name, so renaming "Icon" in the tile template would leave
    // the tile without its sprite and content colour.
    if (Engine::Transform* iconPart = tile->Transform().Find("Icon")) {
        if (const auto icon = iconPart->SceneObject()->GetComponent<Engine::UI::Image>()) {
            icon->SetSprite(ProductsHelper::GetProductIcon(product));
            icon->SetColor(colorScheme._rewardContent);
        }
    }
}

void GameEventStoreProductRewardsInfo::InitializeBuildingSkin(const RewardSettings& reward) {
    // Initialize does not call this method, so it checks the type itself; a reward of another type
    // is ignored.
    if (reward.RewardType() == RewardType::BuildingSkin) {
        AddDetail(_buildingSkinInfoTemplate, "building skin " + reward.Id());
    }
}

// The body stands in this source file, so calls to this template belong here, where it can be
// instantiated for their element types.
template <class Element>
Engine::Ref<Element>
GameEventStoreProductRewardsInfo::AddDetail(const Engine::Ref<Element>& detailTemplate,
                                            const std::string& text) {
    // Recorded before the template and root are checked, so Details() lists the reward even when
    // no element can be made.
    _details.push_back(text);
    if (!detailTemplate || !_rewardsRoot) {
        return {};
    }
    const Engine::Ref<Element> detail = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *detailTemplate, &_rewardsRoot->Transform());
    // A scene object is switched on directly, a component through the object it sits on. This
    // makes the copy visible even when its template is kept inactive.
    if constexpr (std::is_same_v<Element, Engine::SceneObject>) {
        detail->SetActive(true);
    } else if (detail) {
        detail->SceneObject()->SetActive(true);
    }
    return detail;
}

RUNTIME_RECORD_CONVERSIONS(GameEventStoreProductRewardsInfo)

}  // namespace Game
