/*
 * Hands out shared, read-only product views with icons from the game settings. Both GetProductView
 * overloads look their key up in `_views`, build the view on a miss and return the stored pointer,
 * so equal requests share one object. Held owns the handler behind Instance.
 */
#include "store/rewards/product_view.h"

#include "platform/runtime/process_resets.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "settings/reward_chests_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

std::unique_ptr<ProductViewsHandler>& Held() {
    static auto handler = std::make_unique<ProductViewsHandler>();
    return handler;
}

// A reset empties the cache with its icons. A reference taken from Instance earlier dangles
// afterwards, while views already handed out live on through their shared pointers.
RUNTIME_PROCESS_RESET(Game, [] { Held() = std::make_unique<ProductViewsHandler>(); });

std::optional<SpriteReference> IconOf(RewardType kind, const std::string& id) {
    const GameSettings& settings = GameSettings::Get();
    switch (kind) {
    case RewardType::Item:
        return settings.GetEquipmentIcon(id);
    case RewardType::Chest:
        return settings.RewardChests().GetChestIcon(id);
    case RewardType::Bag:
        return settings.Backpacks().GetIcon(id);
    default:
        return std::nullopt;
    }
}

}  // namespace

ProductViewsHandler& ProductViewsHandler::Instance() {
    return *Held();
}

RewardType RewardColorKind(const ProductView* view) {
    // A null view counts as None and falls to the default, so the return below never reads through
    // null.
    switch (view == nullptr ? RewardType::None : view->Kind) {
    case RewardType::Resource:
    case RewardType::Outfit:
    case RewardType::Bag:
    case RewardType::BuildingSkin:
    case RewardType::Blueprint:
    case RewardType::Item:
    case RewardType::Pet:
    case RewardType::Chest:
    case RewardType::TierChest:
        return view->Kind;
    default:
        return RewardType::None;
    }
}

std::shared_ptr<const ProductView>
ProductViewsHandler::GetProductView(RewardType kind, const std::string& id, int amount) {
    // A miss adds an empty entry, which is filled through the reference. The amount is part of the
    // key: 50 and 100 of one id are two views.
    auto& view = _views[Key{kind, ResourceType::None, id, amount}];
    if (view == nullptr) {
        view = std::make_shared<const ProductView>(
            ProductView{kind, ResourceType::None, id, amount, IconOf(kind, id)});
    }
    return view;
}

std::shared_ptr<const ProductView> ProductViewsHandler::GetProductView(ResourceType type,
                                                                       int amount) {
    auto& view = _views[Key{RewardType::Resource, type, std::string(), amount}];
    if (view == nullptr) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(type);
        view = std::make_shared<const ProductView>(
            ProductView{RewardType::Resource, type, std::string(), amount,
                        icon == nullptr ? std::nullopt : std::optional<SpriteReference>(*icon)});
    }
    return view;
}

}  // namespace Game
