#pragma once

// The underwater converter: while a collector stands still in its zone it sells what the
// collector carries, every 0.1 s a step per price of the settings, for one unit of that price's
// resource each `_value` units of the price resource. The steps grow tenfold every ten steps
// (1 unit, then 10, then 100 ...). The price goes to the player's storage of the price resource
// (the wallet for money), not into the bag it was sold from. A step sells at most what is held
// and what that storage has room for; a step that can sell nothing ends that price's selling
// until the collector comes again.

#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_type.h"

namespace Game {

class BathyscapheResourceConverter final : public ResourceCollectorTrigger {
public:
    static constexpr std::string_view Placement = "bathyscaphe_resource_converter";

    // Whether `collector` still sells `type` here.
    bool Converting(const ResourceCollector& collector, ResourceType type) const;

    template <class Self = BathyscapheResourceConverter>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceCollectorTrigger::Fields<Self>(),
                              std::tuple{Runtime::Field("_interval", &Self::_interval)});
    }

protected:
    void OnDisable() override;
    void Update() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    struct Selling {
        int steps = 0;
        float wait = 0;
    };

    // false once the step sold nothing.
    bool Step(ResourceCollector& collector, ResourceType type, int value, Selling& selling);

    float _interval = 0.1f;
    std::map<const ResourceCollector*,
             std::pair<Engine::Ref<ResourceCollector>, std::map<ResourceType, Selling>>>
        _convertingRoutines;
};

RUNTIME_TYPE_NAME(BathyscapheResourceConverter, "Game.BathyscapheResourceConverter");

// The conversions of the converter's fields compile once, in bathyscaphe_resource_converter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheResourceConverter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheResourceConverter);

}  // namespace Game
