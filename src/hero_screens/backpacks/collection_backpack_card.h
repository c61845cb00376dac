#pragma once

// The card of one backpack in the collection. It works out how the player can get the backpack
// (first match: owned; the travel starter pack while its trader sells; locked behind a mission or
// not yet seen → unknown; the rewarded-ad rotation; a store bundle, active or not; an event or
// pass that awards it, running or ended; else for sale) and shows stars, the places it adds, a
// price or a video marker and its masks by that state. A bundle card follows the limited offers
// starting and ending.

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "hero_screens/inventory_backpack_card.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/iap_store_bundle_type.h"

namespace Sunmeadow::UI {
class PriceView;
}

namespace Game {

class IRewardSource;

class CollectionBackpackCard final : public InventoryBackpackCard {
public:
    enum class State : int {
        NotDefined = 0,
        Unknown = 1,
        Locked = 2,
        LockedInactiveSource = 3,
        AvailableForPurchase = 4,
        BundlePart = 5,
        ADsRotation = 6,
        Owned = 7,
        StarterPack = 8,
    };

    static constexpr const char* StarterPackId = "bag_travel_starter_pack";

    struct Marks {
        Engine::Ref<Sunmeadow::UI::PriceView> price;
        Engine::Ref<Engine::SceneObject> videoIcon;
        Engine::Ref<Engine::SceneObject> isOwnedMark;
        Engine::Ref<Engine::SceneObject> availabilityMask;
        Engine::Ref<Engine::SceneObject> availabilityMaskOverlay;
        Engine::Ref<Engine::UI::UIText> capacityValue;
        Engine::Ref<Engine::UI::UIText> capacityLabel;
        Engine::Ref<Engine::UI::Image> starsMask;
        std::vector<Engine::Ref<Engine::UI::Image>> stars;
    };

    // Scene configuration, before the card wakes.
    void SetMarks(Marks marks);

    State CurrentState() const { return _state; }

    // The kind of the store bundle that holds the backpack; none when no bundle does.
    const std::optional<IAPStoreBundleType>& ConnectedBundle() const { return _bundle; }

    // The event or pass that awards the backpack; none otherwise.
    const std::shared_ptr<IRewardSource>& LockSource() const { return _lockSource; }

    // Works the state out again, then the view.
    void RefreshView() override;

    template <class Self = CollectionBackpackCard>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            InventoryBackpackCard::Fields<Self>(),
            std::tuple{Field("_price", &Self::_price), Field("_videoIcon", &Self::_videoIcon),
                       Field("_isOwnedMark", &Self::_isOwnedMark),
                       Field("_availabilityMask", &Self::_availabilityMask),
                       Field("_availabilityMaskOverlay", &Self::_availabilityMaskOverlay),
                       Field("_capacityValue", &Self::_capacityValue),
                       Field("_capacityLabel", &Self::_capacityLabel),
                       Field("_starsMask", &Self::_starsMask), Field("_stars", &Self::_stars)});
    }

protected:
    bool UseRarityColors() const override;
    bool ShouldLoadIcon() const override;
    // Whether the save marks the backpack new in the collection.
    bool GetIsNewState() const override;
    // An owned card takes the base colour for outline and plate and a see-through dark shade.
    void ApplyRarityColors() override;

    void OnDestroy() override;

private:
    State FindState();
    void ShowMarks();
    void ShowPurchaseMarks();
    void SetStars(bool on);
    void FollowLimitedOffers();

    Engine::Ref<Sunmeadow::UI::PriceView> _price;
    Engine::Ref<Engine::SceneObject> _videoIcon;
    Engine::Ref<Engine::SceneObject> _isOwnedMark;
    Engine::Ref<Engine::SceneObject> _availabilityMask;
    Engine::Ref<Engine::SceneObject> _availabilityMaskOverlay;
    Engine::Ref<Engine::UI::UIText> _capacityValue;
    Engine::Ref<Engine::UI::UIText> _capacityLabel;
    Engine::Ref<Engine::UI::Image> _starsMask;
    std::vector<Engine::Ref<Engine::UI::Image>> _stars;
    State _state = State::NotDefined;
    std::optional<IAPStoreBundleType> _bundle;
    std::shared_ptr<IRewardSource> _lockSource;
    Runtime::ScopedSubscription _limitedOffers;
};

RUNTIME_TYPE_NAME(CollectionBackpackCard, "Game.CollectionBackpackCard");
RUNTIME_TYPE_NAME(CollectionBackpackCard::State, "Game.CollectionBackpackCard.State");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CollectionBackpackCard::State);

// The conversions of CollectionBackpackCard's fields compile once, in collection_backpack_card.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectionBackpackCard);

}  // namespace Game
