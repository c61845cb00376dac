#pragma once

// Where the game version lock gets its record: a JSON object (or none) and the fingerprint of
// its text (or none). `hash` is the stored fingerprint, which a provider may use.

#include <optional>
#include <string>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/raw_value.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

struct RemoteData {
    Runtime::RawValue Record;
    std::optional<std::string> Hash;
};

class IRemoteDataProvider {
public:
    virtual ~IRemoteDataProvider() = default;
    virtual Runtime::Task<RemoteData> RequestRemoteDataAsync(std::optional<std::string> hash,
                                                             Runtime::CancellationToken token) = 0;
};

RUNTIME_TYPE_NAME(IRemoteDataProvider, "Loomwork.IRemoteDataProvider")

}  // namespace Loomwork
