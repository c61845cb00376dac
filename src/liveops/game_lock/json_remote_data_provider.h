#pragma once

// The lock's record as JSON text from a getter: empty, none or exactly "{}" is (none, none);
// otherwise the text read as a JSON object and its MD5 fingerprint. Text that is not a JSON
// object fails the request.

#include <functional>
#include <optional>
#include <string>

#include "liveops/game_lock/remote_data_provider.h"

namespace Loomwork {

class JsonRemoteDataProvider final : public IRemoteDataProvider {
public:
    using Getter = std::function<std::optional<std::string>()>;
    using AsyncGetter =
        std::function<Runtime::Task<std::optional<std::string>>(Runtime::CancellationToken)>;

    // An empty getter is an argument-null error naming "jsonGetter".
    explicit JsonRemoteDataProvider(Getter jsonGetter);
    explicit JsonRemoteDataProvider(AsyncGetter jsonGetter);

    Runtime::Task<RemoteData> RequestRemoteDataAsync(std::optional<std::string> hash,
                                                     Runtime::CancellationToken token) override;

    // The answer for a text.
    static RemoteData Read(const std::optional<std::string>& text);

private:
    Getter _getter;
    AsyncGetter _asyncGetter;
};

RUNTIME_TYPE_NAME(JsonRemoteDataProvider, "Loomwork.JsonRemoteDataProvider")

}  // namespace Loomwork
