#pragma once

// A designer's snapshot of an island for its map panels: which teleports need which building and
// which unlockable objects belong to which receiver, so that a panel can tell from the save alone
// what is built on an island whose scene is not loaded.

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LevelMapData {
public:
    struct TeleportData {
        std::string TeleportId;
        // The product id of the receiver that builds the teleport; empty when it needs none.
        std::string LimitedResourceReceiverId;

        template <class Self = TeleportData>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("TeleportId", &Self::TeleportId),
                              Field("LimitedResourceReceiverId", &Self::LimitedResourceReceiverId)};
        }
    };

    struct MapElement {
        std::string UnlockableId;
        std::string LimitedResourceReceiverId;
        // The receiver's storage: the save keeps the product's purchase under this id.
        std::string ResourceStorageId;

        template <class Self = MapElement>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("UnlockableId", &Self::UnlockableId),
                              Field("LimitedResourceReceiverId", &Self::LimitedResourceReceiverId),
                              Field("ResourceStorageId", &Self::ResourceStorageId)};
        }
    };

    LevelMapData() = default;

    LevelMapData(bool useStartPointAsTeleport, std::vector<TeleportData> teleports,
                 std::vector<MapElement> elements)
        : _useStartPointAsTeleport(useStartPointAsTeleport)
        , _teleportData(std::move(teleports))
        , _mapElements(std::move(elements)) {}

    // The island's spawn point counts as a fast-travel target.
    bool UseStartPointAsTeleport() const { return _useStartPointAsTeleport; }

    const std::vector<TeleportData>& Teleports() const { return _teleportData; }

    const std::vector<MapElement>& MapElements() const { return _mapElements; }

    // The map elements by unlockable id, ascending (equal ids keep their order).
    void Sort() { std::ranges::stable_sort(_mapElements, {}, &MapElement::UnlockableId); }

    template <class Self = LevelMapData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_useStartPointAsTeleport", &Self::_useStartPointAsTeleport),
                          Field("_teleportData", &Self::_teleportData),
                          Field("_mapElements", &Self::_mapElements)};
    }

private:
    bool _useStartPointAsTeleport = false;
    std::vector<TeleportData> _teleportData;
    std::vector<MapElement> _mapElements;
};

RUNTIME_TYPE_NAME(LevelMapData, "Game.LevelMapData");
RUNTIME_TYPE_NAME(LevelMapData::TeleportData, "Game.LevelMapData.TeleportData");
RUNTIME_TYPE_NAME(LevelMapData::MapElement, "Game.LevelMapData.MapElement");

}  // namespace Game
