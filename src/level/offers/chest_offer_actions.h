#pragma once

// What the chest offers grant when collected:
// - ChestOfferResourceAction: coins from the save's chest row (its count, times its multiplier
//   when the chest screen earned it) spread over time, or ten units of the richest harvest
//   resource the level has workers' sources of;
// - GoldOfferResourceAction: coins after a bonus screen that does not exist, so nothing;
// - HomeProductOfferResourceAction: a home product the player neither owns nor was shown, free;
// - ResourceChestResourceAction: the settings' resource-chest presets, each by its chance.

#include <array>
#include <tuple>

#include "extensions/components/vfx.h"
#include "level/offers/offer_resource.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class ChestOfferResourceAction final : public BaseOfferResourceAction {
public:
    // The harvest resources, the richest last.
    static constexpr std::array ResourceTypes{
        ResourceType::Wood,  ResourceType::Stone, ResourceType::IronOre, ResourceType::Vegetable,
        ResourceType::Fruit, ResourceType::Fish,  ResourceType::Gold,    ResourceType::Diamond};

    // Set by the chest screen when the player earned the chest row's multiplier.
    bool UseFactor = false;

    void SetCoinsOffer(bool value) { _coinsOffer = value; }

    void OnCollected() override;

    // The last of ResourceTypes that a live workers' source on the level gives; Wood when none.
    static ResourceType ChooseResourceType();

    template <class Self = ChestOfferResourceAction>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_coinsOffer", &Self::_coinsOffer)};
    }

private:
    bool _coinsOffer = true;
};

class GoldOfferResourceAction final : public BaseOfferResourceAction {
public:
    void OnCollected() override;

    static constexpr auto Fields() { return std::tuple{}; }
};

class HomeProductOfferResourceAction final : public BaseOfferResourceAction {
public:
    void OnCollected() override;

    static constexpr auto Fields() { return std::tuple{}; }
};

class ResourceChestResourceAction final : public BaseOfferResourceAction {
public:
    Runtime::Event<> Opened;

    void OnCollected() override;

    void SetVfx(Engine::Ref<Loomwork::Vfx> vfx) { _vfx = std::move(vfx); }

    template <class Self = ResourceChestResourceAction>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_vfx", &Self::_vfx)};
    }

private:
    static Engine::Routine DropRoutine(Engine::Vector3 position, std::string placement);

    Engine::Ref<Loomwork::Vfx> _vfx;
};

RUNTIME_TYPE_NAME(ChestOfferResourceAction, "Game.ChestOfferResourceAction");
RUNTIME_TYPE_NAME(GoldOfferResourceAction, "Game.GoldOfferResourceAction");
RUNTIME_TYPE_NAME(HomeProductOfferResourceAction, "Game.HomeProductOfferResourceAction");
RUNTIME_TYPE_NAME(ResourceChestResourceAction, "Game.ResourceChestResourceAction");

// The conversions of these components' fields compile once, in chest_offer_actions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChestOfferResourceAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GoldOfferResourceAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeProductOfferResourceAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceChestResourceAction);

}  // namespace Game
