/*
 * Holds the non-template half of the merge: reading the text into a type-erased record, and
 * reporting a failure. Populate throws on bad input; ApplyRemoteConfig catches that and passes it
 * to LogFailure, so the caller sees log entries and no exception.
 */
#include "liveops/remote_config/remote_config_utils.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork {

void RemoteConfigUtils::Populate(std::string_view json, Runtime::RecordRef target, bool asItems) {
    nlohmann::ordered_json document = Runtime::ParseJson(json);
    // The empty key matches the single field of CollectionTarget: [1, 2] becomes {"": [1, 2]}.
    if (asItems) {
        nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
        wrapper[""] = std::move(document);
        document = std::move(wrapper);
    }
    Runtime::PopulateFromJson(document, target, Runtime::kRemoteWritable);
}

void RemoteConfigUtils::LogFailure(std::string_view source, const std::exception_ptr& error) {
    // The prefix tells blocks apart, as in "ZoneSettings: _steps[1]: expected int32"; without a
    // source it is "remote config".
    std::string block = source.empty() ? std::string("remote config") : std::string(source);
    Runtime::Console::LogError("Failed to apply remote config. See details below.");
    Runtime::Console::LogException(std::make_exception_ptr(
        Runtime::InvalidDataException(block + ": " + Runtime::ExceptionMessage(error))));
}

}  // namespace Loomwork
