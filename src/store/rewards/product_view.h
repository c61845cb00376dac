#pragma once

// What a product shows of itself: its kind, id, amount and icon. Views of the kinds the store
// lists often are shared through ProductViewsHandler, keyed by what they show; the premium and
// emblem kinds make their own.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

struct ProductView {
    RewardType Kind = RewardType::None;
    // The resource type for a resource's view.
    ResourceType Resource = ResourceType::None;
    std::string Id;
    int Amount = 0;
    std::optional<SpriteReference> Icon;
};

// The reward type whose colours a product of this view wears: its kind for the kinds the colour
// tables list (resources, outfits, backpacks, building skins, blueprints, equipment, pets,
// chests and tier chests), None for any other kind or without a view.
[[nodiscard]] RewardType RewardColorKind(const ProductView* view);

// The shared views, made on first request with their icon from the settings.
class ProductViewsHandler {
public:
    static ProductViewsHandler& Instance();

    std::shared_ptr<const ProductView> GetProductView(RewardType kind, const std::string& id,
                                                      int amount = 0);
    std::shared_ptr<const ProductView> GetProductView(ResourceType type, int amount);

private:
    using Key = std::tuple<RewardType, ResourceType, std::string, int>;

    std::map<Key, std::shared_ptr<const ProductView>> _views;
};

}  // namespace Game
