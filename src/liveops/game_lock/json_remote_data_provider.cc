/*
 * Turns JSON text from a getter into a record and fingerprint; each constructor sets one of the
 * two getters, and the request uses whichever is set.
 */
#include "liveops/game_lock/json_remote_data_provider.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "extensions/scene/md5_hash_utils.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork {

JsonRemoteDataProvider::JsonRemoteDataProvider(Getter jsonGetter) : _getter(std::move(jsonGetter)) {
    // The member is tested because the argument has already been moved from.
    if (!_getter) {
        throw Runtime::ArgumentNullException("jsonGetter");
    }
}

JsonRemoteDataProvider::JsonRemoteDataProvider(AsyncGetter jsonGetter)
    : _asyncGetter(std::move(jsonGetter)) {
    if (!_asyncGetter) {
        throw Runtime::ArgumentNullException("jsonGetter");
    }
}

RemoteData JsonRemoteDataProvider::Read(const std::optional<std::string>& text) {
    if (!text || text->empty() || *text == "{}") {
        return {};
    }
    nlohmann::ordered_json json = Runtime::ParseJson(*text);
    if (!json.is_object()) {
        throw Runtime::InvalidDataException("The lock record is not a JSON object.");
    }
    // The hash covers the text as received, so {"a":1} and {"a": 1} give equal records but
    // different fingerprints.
    return {Runtime::ToRawValue(std::move(json)), MD5HashUtils::CalculateHash(*text)};
}

Runtime::Task<RemoteData>
JsonRemoteDataProvider::RequestRemoteDataAsync(std::optional<std::string>,
                                               Runtime::CancellationToken token) {
    // The plain getter takes no token, so cancellation does not reach it.
    if (_getter) {
        co_return Read(_getter());
    }
    std::optional<std::string> text = co_await _asyncGetter(token);
    co_return Read(text);
}

}  // namespace Loomwork
