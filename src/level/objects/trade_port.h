#pragma once

// The trade port's zone: it tells every berth when the hero comes and goes, and opens berths one
// by one with the port's production level, each new one shown by a camera focus on its arriving
// ship (the port's info screen follows the first time).

#include <tuple>
#include <vector>

#include "level/objects/trade_port_order_container.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/player_triggers.h"

namespace Game {

class TradePort : public PlayerTrigger {
public:
    // The berth at `index` in unlock order, or none.
    Engine::Ref<TradePortOrderContainer> GetContainer(int index) const;

    void SetContainers(std::vector<Engine::Ref<TradePortOrderContainer>> containers) {
        _containers = std::move(containers);
    }

    template <class Self = TradePort>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_containers", &Self::_containers)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

private:
    void OnPortProductionChanged(int level, bool changed);
    void ShowNewBerth(TradePortOrderContainer& berth);

    std::vector<Engine::Ref<TradePortOrderContainer>> _containers;
    // The save whose production level the port listens to.
    Runtime::ScopedSubscription _productionChanged;
};

RUNTIME_TYPE_NAME(TradePort, "Game.TradePort")

// The conversions of TradePort's fields compile once, in trade_port.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradePort);

}  // namespace Game
