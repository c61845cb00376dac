#pragma once

// What the game version lock keeps between runs, as JSON text in the preference
// "LW_GameLockService": the accepted record as received and the fingerprint of its text, each
// left out while it has no value.

#include <optional>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

struct GameLockServiceData {
    std::optional<std::string> RemoteDataHash;
    // A JSON object, or no value.
    Runtime::RawValue RemoteDataCache;

    template <class Self = GameLockServiceData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("RemoteDataHash", &Self::RemoteDataHash, Runtime::kIgnoreNull),
                          Field("RemoteDataCache", &Self::RemoteDataCache, Runtime::kIgnoreNull)};
    }
};

RUNTIME_TYPE_NAME(GameLockServiceData, "Loomwork.GameLockServiceData")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameLockServiceData);

}  // namespace Loomwork
