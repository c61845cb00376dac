#pragma once

// The backpack card of the inventory: a backpack card with the equipped badge and the new badge
// (the save lists the backpack as newly owned). The collection's card derives from it and
// overrides what counts as new.

#include <tuple>

#include "hero_screens/backpack_card.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class AdaptiveColorBadge;

class InventoryBackpackCard : public BackpackCard {
public:
    // (card, whether the new badge now shows), raised when its visibility changed.
    Runtime::Event<InventoryBackpackCard&, bool> NewStateChanged;

    // Scene configuration, before the card wakes.
    void SetBadges(Engine::Ref<Engine::SceneObject> newBadge,
                   Engine::Ref<AdaptiveColorBadge> equippedBadge);

    bool IsEquipped() const;
    void SetEquipped(bool value);

    bool IsNew() const;

    void SetNewBadgeState(bool isActive);

    void HideNewBadge() { SetNewBadgeState(false); }

    template <class Self = InventoryBackpackCard>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(BackpackCard::Fields<Self>(),
                              std::tuple{Field("_newBadge", &Self::_newBadge),
                                         Field("_equippedBadge", &Self::_equippedBadge)});
    }

protected:
    // The backpack's refresh, then the new badge from GetIsNewState.
    void RefreshView() override;
    // The base colours, then the equipped badge on the card's back colour.
    void ApplyRarityColors() override;
    void ApplyEmptyColors() override;
    // Whether the save lists the backpack as newly owned; false for an empty card.
    virtual bool GetIsNewState() const;

private:
    Engine::Ref<Engine::SceneObject> _newBadge;
    Engine::Ref<AdaptiveColorBadge> _equippedBadge;
};

RUNTIME_TYPE_NAME(InventoryBackpackCard, "Game.InventoryBackpackCard");

// The conversions of InventoryBackpackCard's fields compile once, in inventory_backpack_card.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventoryBackpackCard);

}  // namespace Game
