#pragma once

// The built-in record of one island's save entries: every product with its receiver, storage
// and the storage's entity id, every storage id and every mine or farm timer id. Read from the
// built-in resource "LevelStorages/" plus the island id when an event island is cleaned up.

#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"

namespace Game {

class LocationProductData {
public:
    struct UnlockableRecord {
        std::string productId;
        std::string id;
        std::string storageId;
        std::string storageEntityId;

        template <class Self = UnlockableRecord>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("productId", &Self::productId), Field("id", &Self::id),
                              Field("storageId", &Self::storageId),
                              Field("storageEntityId", &Self::storageEntityId)};
        }
    };

    // A storage or a timer, by id.
    struct IdRecord {
        std::string Id;

        template <class Self = IdRecord>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("Id", &Self::Id)};
        }
    };

    // The resource path of an island's record.
    static std::string ResourcePath(const std::string& islandId) {
        return "LevelStorages/" + islandId;
    }

    void AddUnlockableRecord(std::string product, std::string id, std::string storage,
                             std::string storageEntityId) {
        _unlockablesData.push_back(
            {std::move(product), std::move(id), std::move(storage), std::move(storageEntityId)});
    }

    void AddStorageRecord(std::string id) { _storageData.push_back({std::move(id)}); }

    void AddFarmsTimeRecord(std::string id) { _farmsTimeData.push_back({std::move(id)}); }

    const std::vector<UnlockableRecord>& UnlockablesData() const { return _unlockablesData; }

    const std::vector<IdRecord>& StorageData() const { return _storageData; }

    const std::vector<IdRecord>& FarmsTimeData() const { return _farmsTimeData; }

    template <class Self = LocationProductData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("UnlockablesData", &Self::_unlockablesData),
                          Field("StorageData", &Self::_storageData),
                          Field("FarmsTimeData", &Self::_farmsTimeData)};
    }

private:
    std::vector<UnlockableRecord> _unlockablesData;
    std::vector<IdRecord> _storageData;
    std::vector<IdRecord> _farmsTimeData;
};

}  // namespace Game
