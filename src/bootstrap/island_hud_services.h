#pragma once

// The HUD widgets' analytics reports, sent to the publisher SDK, the VIP chests' states, the
// chest loot screen of a chest they gave, and the timed offer button's picture: the store
// catalogue's bundle kind of the offer and the offer icons' pooled 3D icon.

#include <memory>
#include <optional>
#include <string>

#include "hud/hud_services.h"

namespace Game {

class IslandHudServices : public HudServices {
public:
    // A rewarded offer shown at the placement, with the SDK's event limit on.
    void TrackRewardedVideoOffer(const std::string& placement) override;

    // The container of the level's VIP chest handler; none without one.
    std::shared_ptr<IVipChestState> FindVipChestContainer(const std::string& id) override;

    // The chest loot screen with the chest's template, title and scheme; it grants nothing.
    void ShowGivenChestLoot(GivenChestLoot loot) override;

    // The clans' bad-word filter (island_clans_answers.cc).
    bool ContainsBadWords(const std::string& text) override;

    // The kind of the catalogue's bundle of the offer id; none for an id the catalogue does not
    // sell as a bundle.
    std::optional<IAPStoreBundleType> BundleTypeOfOffer(const std::string& offerId) override;

    // The offer's small icon from the offer icons' factory, on the second 3D-to-2D layer; none
    // without a factory or a template of its key.
    Engine::Ref<Engine::SceneObject> CreateOfferIcon(const std::string& offerId,
                                                     Engine::Transform& parent) override;

    // Hands the icon back to the offer icons' pool; an object that is none of its icons is left
    // as it is.
    void ReturnOfferIcon(const Engine::Ref<Engine::SceneObject>& icon) override;
};

}  // namespace Game
