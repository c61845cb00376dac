#pragma once

// The records of the home that the save keeps: the pose of a placed piece, the furnishing of a
// room, and the product a shop place inside the home presents with its presentation timer.

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "save/time_container.h"

namespace Game {

// Where a placed piece stands in its room. Older records wrote "_position" and "_rotation".
class ObjectPose {
public:
    ObjectPose() = default;

    ObjectPose(Engine::Vector3 position, Engine::Quaternion rotation)
        : _position(position)
        , _rotation(rotation) {}

    Engine::Vector3 Position() const { return _position; }

    Engine::Quaternion Rotation() const { return _rotation; }

    template <class Self = ObjectPose>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Alias;
        return std::tuple{Field("p", &Self::_position), Field("r", &Self::_rotation),
                          Alias("_position", &Self::_position),
                          Alias("_rotation", &Self::_rotation)};
    }

private:
    Engine::Vector3 _position;
    Engine::Quaternion _rotation = Engine::Quaternion::Identity();
};

// A piece placed in a room: its product id and its world pose.
struct PlacedInteriorObject {
    std::string productId;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
};

// The furnishing of one room: the pose of each placed piece by product id, the floor and the
// walls (the settings' defaults until set).
class HomeRoomContainer {
public:
    const Runtime::OrderedMap<std::string, ObjectPose>& InteriorObjects() const {
        return _interiorObjects;
    }

    const std::string& Floor();
    const std::string& Walls();

    // The placed pieces replace the stored poses (a later piece of one id replaces an earlier
    // one), then the floor and the walls are set.
    void SetRoomData(const std::vector<PlacedInteriorObject>& interiorObjects, std::string floor,
                     std::string walls);

    template <class Self = HomeRoomContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_interiorObjects", &Self::_interiorObjects),
                          Field("_floor", &Self::_floor), Field("_walls", &Self::_walls)};
    }

private:
    Runtime::OrderedMap<std::string, ObjectPose> _interiorObjects;
    std::optional<std::string> _floor;
    std::optional<std::string> _walls;
};

// A shop place in the home: the product it presents and, as a timer on the game clock, when the
// presentation last started and how long it lasts. Older records kept the start in
// "_presentationTime".
class HomeShopPlaceContainer : public TimeContainer {
public:
    bool HasProduct() const { return !_product.empty(); }

    const std::string& Product() const { return _product; }

    void SetProduct(std::string product) { _product = std::move(product); }

    bool IsTimeToUpdatePresentation() const { return Timer() >= Interval(); }

    // The shop place sets its presentation time when it first fetches its container.
    void SetPresentationInterval(float seconds) {
        static_cast<TimeContainer&>(*this) = TimeContainer(seconds, LastIterationTime());
    }

    // Restarts the presentation now (elapsed 0).
    void RestartPresentation() { UpdateLastIterationTime(0); }

    template <class Self = HomeShopPlaceContainer>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<TimeContainer, Self>(),
            std::tuple{Runtime::Field("_product", &Self::_product),
                       Runtime::Setter("_presentationTime", &Self::SetPresentationTime)});
    }

private:
    void SetPresentationTime(Runtime::DateTime time);

    std::string _product;
};

}  // namespace Game
