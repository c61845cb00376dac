#pragma once

// An exchange point: while the hero stands still in its zone it takes `_from` from the hero's
// storage and gives `_to` at the settings' exchange rate (`_fromCount` taken for `_toCount`
// given), pass after pass every `_interval` seconds, 10 to the power (passes / 10, at most 9)
// exchanges a pass. A pass is worked out at once: n = the least of those exchanges, the
// exchanges the source covers and those the room for `_to` takes, moved in one removal and one
// addition with one pair of flights and one ResourceSold of the n x `_fromCount` units taken. The
// routine ends when no exchange fits, as when the source runs out.
//
// It is locked until the settings' exchange mission has started (none: unlocked at once), and
// steps aside (its multi-converter view shown, nothing exchanged) while the save's
// multi-converter is on.

#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_indicator.h"

namespace Game {

class GameSaveData;

class ResourceConverter : public ResourceCollectorTrigger {
public:
    static constexpr std::string_view Placement = "resource_converter";
    static constexpr std::string_view NeedMoreKey = "storehouse_need_more_wood_key";

    // (source type, units taken) after every pass that exchanged.
    Runtime::Event<ResourceType, int> ResourceSold;

    void SetResources(ResourceType from, ResourceType to) {
        _from = from;
        _to = to;
    }

    struct Parts {
        Engine::Ref<ResourceIndicator> fromIndicator = {};
        Engine::Ref<ResourceIndicator> toIndicator = {};
        Engine::Ref<Engine::SceneObject> multyConverterView = {};
    };

    void SetParts(Parts parts);

    int FromCount() const { return _fromCount; }

    int ToCount() const { return _toCount; }

    bool CanConvert() const;

    // Shows the multi-converter view or the two rate indicators.
    void RefreshView();

    template <class Self = ResourceConverter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
            std::tuple{Field("_from", &Self::_from), Field("_fromCount", &Self::_fromCount),
                       Field("_fromIndicator", &Self::_fromIndicator), Field("_to", &Self::_to),
                       Field("_toCount", &Self::_toCount),
                       Field("_toIndicator", &Self::_toIndicator),
                       Field("_interval", &Self::_interval),
                       Field("_multyConverterView", &Self::_multyConverterView)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    // Exchanges with the collector standing in the zone until no exchange fits.
    Engine::Routine ExchangeRoutine();
    bool ReadyToExchange() const;
    // One pass of up to `exchanges` exchanges; whether any fitted.
    bool Exchange(ResourceCollector& collector, int exchanges);
    bool MultiConverterEnabled() const;

    ResourceType _from = ResourceType::Wood;
    int _fromCount = 1;
    Engine::Ref<ResourceIndicator> _fromIndicator;
    ResourceType _to = ResourceType::Money;
    int _toCount = 1;
    Engine::Ref<ResourceIndicator> _toIndicator;
    float _interval = 0.1f;
    Engine::Ref<Engine::SceneObject> _multyConverterView;

    std::string _startResourceExchangeMission;
    bool _canConvert = false;
    std::weak_ptr<GameSaveData> _save;
    Runtime::ScopedSubscription _multiConverterSubscription;
    Engine::RoutineHandle _exchangeRoutine;
    Engine::Ref<ResourceCollector> _exchangeCollector;
    bool _exchanging = false;
};

RUNTIME_TYPE_NAME(ResourceConverter, "Game.ResourceConverter");

// The conversions of ResourceConverter's fields compile once, in resource_converter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceConverter);

}  // namespace Game
