#pragma once

// The hero's liquid storages as the zones that take liquid from the hero see them: a trigger
// target on the hero whose list is the vacuum tool's storages, one per liquid, in the order they
// were made; without a tool, the storages it names itself.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/trigger_target.h"

namespace Game {

class PlayerLiquidZoneCollector;
class ResourceStorage;

class PlayerLiquidStorages final : public Engine::Behaviour, public ITriggerTarget {
public:
    const std::vector<Engine::Ref<ResourceStorage>>& ResourceStorages() const;

    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    void SetCollector(Engine::Ref<PlayerLiquidZoneCollector> collector) {
        _collector = std::move(collector);
    }

    void SetStorages(std::vector<Engine::Ref<ResourceStorage>> storages) {
        _storages = std::move(storages);
    }

    template <class Self = PlayerLiquidStorages>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_collector", &Self::_collector),
                          Field("_storages", &Self::_storages)};
    }

protected:
    void OnDisable() override { _disabled.Raise(*this); }

private:
    Engine::Ref<PlayerLiquidZoneCollector> _collector;
    std::vector<Engine::Ref<ResourceStorage>> _storages;
    Runtime::Event<ITriggerTarget&> _disabled;
};

RUNTIME_TYPE_NAME(PlayerLiquidStorages, "Game.PlayerLiquidStorages");

// The conversions of PlayerLiquidStorages' fields compile once, in player_liquid_storages.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerLiquidStorages);

}  // namespace Game
