#pragma once

// The home's products keyed by product id: the floor and wall coverings, whose templates come
// from the downloadable content, their two factories and the set of the home's factories, whose
// presence marks a scene in which home products can be spawned. A room never shows a covering as
// an object of its own: it copies a covering template's mesh and materials onto its placeholders.

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "content/factories/typed_factory.h"
#include "content/game/addressable_factory.h"
#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class HomeProductPackResource;

// The base of every home product: a pooled product keyed by its product id.
class HomeProduct : public TypedFactoryProduct<std::string> {
public:
    // The product of `id` as a pack lying at `position`, handed to `result` once it exists: a
    // floor covering, a piece (also a floor product tagged as a piece's kind) or a wall covering
    // by its descriptor. Nothing happens, and `result` never runs, outside the home's scenes or
    // for an id the settings do not describe.
    static void CreateDrop(const std::string& id, const Engine::Vector3& position,
                           std::function<void(Engine::Ref<HomeProductPackResource>)> result);
};

// A floor covering's template, and a floor covering as a product of its own (a drop, a shop's
// display).
class HomeFloor final : public HomeProduct {
public:
    static void Create(const std::string& id, const Engine::Vector3& position,
                       std::function<void(Engine::Ref<HomeFloor>)> result);
};

// A wall covering's template, and a wall covering as a product of its own, turned to look along
// its direction.
class HomeWall final : public HomeProduct {
public:
    static void Create(const std::string& id, const Engine::Vector3& position,
                       const Engine::Vector3& direction,
                       std::function<void(Engine::Ref<HomeWall>)> result);
};

class HomeFloorFactory final : public AddressableFactory<HomeFloorFactory, HomeFloor, std::string> {
};

class HomeWallFactory final : public AddressableFactory<HomeWallFactory, HomeWall, std::string> {};

class InteriorObjectFactory;

class HomeRoomFactorySet final : public Loomwork::Singleton<HomeRoomFactorySet> {
public:
    const Engine::Ref<HomeFloorFactory>& FloorFactory() const { return _homeFloorFactory; }

    const Engine::Ref<HomeWallFactory>& WallFactory() const { return _homeWallFactory; }

    const Engine::Ref<Game::InteriorObjectFactory>& InteriorObjectFactory() const {
        return _interiorObjectFactory;
    }

    void SetFactories(Engine::Ref<HomeFloorFactory> floors, Engine::Ref<HomeWallFactory> walls,
                      Engine::Ref<Game::InteriorObjectFactory> pieces = {}) {
        _homeFloorFactory = std::move(floors);
        _homeWallFactory = std::move(walls);
        _interiorObjectFactory = std::move(pieces);
    }

    template <class Self = HomeRoomFactorySet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_homeFloorFactory", &Self::_homeFloorFactory),
                          Field("_homeWallFactory", &Self::_homeWallFactory),
                          Field("_interiorObjectFactory", &Self::_interiorObjectFactory)};
    }

private:
    Engine::Ref<HomeFloorFactory> _homeFloorFactory;
    Engine::Ref<HomeWallFactory> _homeWallFactory;
    Engine::Ref<Game::InteriorObjectFactory> _interiorObjectFactory;
};

RUNTIME_TYPE_NAME(HomeProduct, "Game.HomeProduct");
RUNTIME_TYPE_NAME(HomeFloor, "Game.HomeFloor");
RUNTIME_TYPE_NAME(HomeWall, "Game.HomeWall");
RUNTIME_TYPE_NAME(HomeFloorFactory, "Game.HomeFloorFactory");
RUNTIME_TYPE_NAME(HomeWallFactory, "Game.HomeWallFactory");
RUNTIME_TYPE_NAME(HomeRoomFactorySet, "Game.HomeRoomFactorySet");

// The conversions of these components' fields compile once, in home_products.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeRoomFactorySet);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeRoomFactorySet);

}  // namespace Game
