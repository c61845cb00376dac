#pragma once

// Places of the island that the camera and the guidance can point at, each answering whether it
// is worth pointing at now: any active point, a production building's point while one of its
// buildings stands, a trade berth's point while its ship is in port.

#include <tuple>
#include <vector>

#include "level/objects/trade_port_order_container.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class LocationFocusPoint : public Engine::Behaviour {
public:
    virtual bool IsAvailable() const { return SceneObject()->ActiveInHierarchy(); }
};

RUNTIME_TYPE_NAME(LocationFocusPoint, "Game.LocationFocusPoint")

class ResourceFactoryFocusPoint : public LocationFocusPoint {
public:
    ResourceType Type() const { return _resourceType; }

    // Always available when so authored, else while any of its buildings is active.
    bool IsAvailable() const override;

    void SetFactories(ResourceType type, std::vector<Engine::Ref<Engine::SceneObject>> factories,
                      bool isAlwaysAvailable) {
        _resourceType = type;
        _factories = std::move(factories);
        _isAlwaysAvailable = isAlwaysAvailable;
    }

    template <class Self = ResourceFactoryFocusPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isAlwaysAvailable", &Self::_isAlwaysAvailable),
                          Field("_resourceType", &Self::_resourceType),
                          Field("_factories", &Self::_factories)};
    }

private:
    bool _isAlwaysAvailable = false;
    ResourceType _resourceType{};
    // The production buildings' objects (only whether they are active is read).
    std::vector<Engine::Ref<Engine::SceneObject>> _factories;
};

RUNTIME_TYPE_NAME(ResourceFactoryFocusPoint, "Game.ResourceFactoryFocusPoint")

class TradeShipFocusPoint : public LocationFocusPoint {
public:
    // Always available when so authored; else not while the berth's ship is away, otherwise
    // while the berth is active.
    bool IsAvailable() const override;

    void SetBerth(Engine::Ref<TradePortOrderContainer> berth, bool isAlwaysAvailable) {
        _tradePortOrderContainer = std::move(berth);
        _isAlwaysAvailable = isAlwaysAvailable;
    }

    template <class Self = TradeShipFocusPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isAlwaysAvailable", &Self::_isAlwaysAvailable),
                          Field("_tradePortOrderContainer", &Self::_tradePortOrderContainer)};
    }

private:
    bool _isAlwaysAvailable = false;
    Engine::Ref<TradePortOrderContainer> _tradePortOrderContainer;
};

RUNTIME_TYPE_NAME(TradeShipFocusPoint, "Game.TradeShipFocusPoint")

// The conversions of these components' fields compile once, in location_focus_points.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceFactoryFocusPoint);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradeShipFocusPoint);

}  // namespace Game
