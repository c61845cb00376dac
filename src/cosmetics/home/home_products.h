#pragma once

// The home's products keyed by product id: the floor and wall coverings, whose templates come
// from the downloadable content, their two factories and the set of the home's factories, whose
// presence marks a scene in which home products can be spawned. A room never shows a covering as
// an object of its own: it copies a covering template's mesh and materials onto its placeholders.

#include <string>
#include <tuple>
#include <utility>

#include "content/factories/typed_factory.h"
#include "content/game/addressable_factory.h"
#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

// The base of every home product: a pooled product keyed by its product id.
class HomeProduct : public TypedFactoryProduct<std::string> {};

// A floor covering's template.
class HomeFloor final : public HomeProduct {};

// A wall covering's template.
class HomeWall final : public HomeProduct {};

class HomeFloorFactory final : public AddressableFactory<HomeFloorFactory, HomeFloor, std::string> {
};

class HomeWallFactory final : public AddressableFactory<HomeWallFactory, HomeWall, std::string> {};

class HomeRoomFactorySet final : public Loomwork::Singleton<HomeRoomFactorySet> {
public:
    const Engine::Ref<HomeFloorFactory>& FloorFactory() const { return _homeFloorFactory; }

    const Engine::Ref<HomeWallFactory>& WallFactory() const { return _homeWallFactory; }

    void SetFactories(Engine::Ref<HomeFloorFactory> floors, Engine::Ref<HomeWallFactory> walls) {
        _homeFloorFactory = std::move(floors);
        _homeWallFactory = std::move(walls);
    }

    template <class Self = HomeRoomFactorySet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_homeFloorFactory", &Self::_homeFloorFactory),
                          Field("_homeWallFactory", &Self::_homeWallFactory)};
    }

private:
    Engine::Ref<HomeFloorFactory> _homeFloorFactory;
    Engine::Ref<HomeWallFactory> _homeWallFactory;
};

RUNTIME_TYPE_NAME(HomeProduct, "Game.HomeProduct");
RUNTIME_TYPE_NAME(HomeFloor, "Game.HomeFloor");
RUNTIME_TYPE_NAME(HomeWall, "Game.HomeWall");
RUNTIME_TYPE_NAME(HomeFloorFactory, "Game.HomeFloorFactory");
RUNTIME_TYPE_NAME(HomeWallFactory, "Game.HomeWallFactory");
RUNTIME_TYPE_NAME(HomeRoomFactorySet, "Game.HomeRoomFactorySet");

// The conversions of these components' fields compile once, in home_products.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeRoomFactorySet);

}  // namespace Game
