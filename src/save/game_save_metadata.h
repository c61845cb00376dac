#pragma once

// The header that travels with a cloud save: which save line it belongs to, when it was
// uploaded, the build that wrote it and the save's island level.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"

namespace Game {

class GameSaveData;

class GameSaveMetadata {
public:
    // The header of an upload of `save`: its save line (generated when it has none), this
    // build's version and the save's island level. The upload stamps the time.
    static GameSaveMetadata Create(GameSaveData& save);

    // The record's identifier; not stored.
    const std::string& Id() const { return _id; }

    void SetId(std::string value) { _id = std::move(value); }

    const std::string& CloudSaveInstanceId() const { return _cloudSaveInstanceId; }

    void SetCloudSaveInstanceId(std::string value) { _cloudSaveInstanceId = std::move(value); }

    Runtime::DateTime CloudSaveTime() const { return _cloudSaveTime; }

    void SetCloudSaveTime(Runtime::DateTime value) { _cloudSaveTime = value; }

    const std::string& GameVersion() const { return _gameVersion; }

    void SetGameVersion(std::string value) { _gameVersion = std::move(value); }

    std::int32_t IslandLevel() const { return _islandLevel; }

    void SetIslandLevel(std::int32_t value) { _islandLevel = value; }

    template <class Self = GameSaveMetadata>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("CloudSaveInstanceId", &Self::_cloudSaveInstanceId),
            Field("CloudSaveTime", &Self::_cloudSaveTime),
            Field("GameVersion", &Self::_gameVersion),
            Field("IslandLevel", &Self::_islandLevel),
        };
    }

private:
    std::string _id;
    std::string _cloudSaveInstanceId;
    Runtime::DateTime _cloudSaveTime;
    std::string _gameVersion;
    std::int32_t _islandLevel = 0;
};

}  // namespace Game
