#pragma once

// A mission to buy products at the island's resource receivers (the building sites, cells and
// upgrades that unlock once their resources are delivered): one step per receiver that fills.
// Its target shrinks to what the island still has to buy, so a mission never asks for more
// than can be bought; progress kept from an earlier run counts on top of that. While a watched
// receiver is locked by the tutorial, the experience of buying it goes to the mission.

#include <string>
#include <tuple>
#include <vector>

#include "missions/story/mission_condition.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IslandReceiver;

class AnyPurchaseMissionCondition : public MissionCondition {
public:
    const std::string& ProductId() const { return _productId; }

    void SetProductId(std::string productId) { _productId = std::move(productId); }

    // The designer target, at most what was counted at the start plus what is left to buy;
    // unreachable on another level than the one the mission is bound to.
    int TargetValue() const override;

    // Receivers of the product still to buy (not gone, full or locked), refreshed on each read.
    std::vector<IslandReceiver*> AvailableTargets();

    // None once performed; the default target's own unbought receiver; else the nearest
    // receiver to buy (preferring the preferred products' candidates as below).
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = AnyPurchaseMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Field("_productId", &Self::_productId),
                                         Field("_preferedProductIds", &Self::_preferedProductIds),
                                         Field("_strongName", &Self::_strongName),
                                         Field("_onlyOnLevelName", &Self::_onlyOnLevelName)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

    // A watched receiver filled.
    virtual void OnCellReceiverFull();

private:
    // Every receiver of the product, looked up once while the island set exists.
    const std::vector<Engine::Ref<IslandReceiver>>& AllTargets();
    // Unreachable on another level; else what was left to buy at the start (the designer target
    // before the start).
    int AvailableTargetValue() const;
    void Watch(IslandReceiver& receiver);

    std::string _productId;
    std::vector<std::string> _preferedProductIds;
    bool _strongName = false;
    std::string _onlyOnLevelName;

    std::vector<Engine::Ref<IslandReceiver>> _allTargets;
    bool _allTargetsLooked = false;
    // Counted once, at the start; -1 until then.
    int _availableTargetValue = -1;
    int _valueAtEntry = 0;
    std::vector<std::pair<Engine::Ref<IslandReceiver>, Runtime::ScopedSubscription>> _watched;
};

RUNTIME_TYPE_NAME(AnyPurchaseMissionCondition, "Game.AnyPurchaseMissionCondition")

// The conversions of AnyPurchaseMissionCondition's fields compile once, in
// any_purchase_mission_condition.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnyPurchaseMissionCondition);

}  // namespace Game
