#pragma once

// The inventory's backpacks page: one card per owned backpack in collection order, the worn one
// with the equipped badge, then empty cards to whole rows. The page's new mark shows while a card
// shows its new badge. After the collection reported new backpacks, AddNewBackpacks puts them in
// place at the top of the grid.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/inventory_backpack_card.h"
#include "hero_screens/inventory_pages.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class InventoryBackpacksTab final : public InventoryTab<InventoryBackpackCard> {
public:
    InventoryTabType Type() const override { return InventoryTabType::Backpacks; }

    void SetNewNotification(Engine::Ref<Engine::SceneObject> newNotification) {
        _newNotification = std::move(newNotification);
    }

    // The save's owned backpacks sorted by their place in the collection order (unlisted ones
    // last, ties in owned order).
    [[nodiscard]] static std::vector<std::string> GetOwnedBackpacksIDs(bool ascending);

    // Unless the page does not load content, a card per owned backpack the settings know and the
    // fillers; whether it made them. `cardCreated` gets each backpack's card.
    bool TryLoadContent(const std::function<void(InventoryBackpackCard&)>& cardCreated = {});

    // Owned backpacks without a card take the first empty card or a new one; every owned card
    // moves to the top in collection order.
    void AddNewBackpacks();

    // The equipped badge on the worn backpack's card alone, which loses its new badge.
    void UpdateEquippedStates();

    // The page and its tab go.
    void Hide();

    bool IsNewNotificationActive() const {
        return _newNotification && _newNotification->ActiveSelf();
    }

    template <class Self = InventoryBackpacksTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(InventoryTab::Fields<Self>(),
                              std::tuple{Field("_newNotification", &Self::_newNotification)});
    }

private:
    Engine::Ref<InventoryBackpackCard> NewCard();
    // The card shows `id` (none: an empty card), with the badge when it is worn.
    static void Show(InventoryBackpackCard& card, const std::string* id);
    void UpdateNewNotification();

    Engine::Ref<Engine::SceneObject> _newNotification;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(InventoryBackpacksTab, "Game.InventoryBackpacksTab");

// The conversions of InventoryBackpacksTab's fields compile once, in inventory_backpacks_tab.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventoryBackpacksTab);

}  // namespace Game
