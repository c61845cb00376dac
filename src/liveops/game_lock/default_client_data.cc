/*
 * Reads the lock record's two versions from JSON and decides from them whether the running build
 * is locked. Read throws on a malformed record, so what it returns has an actual version.
 * IsLockedVersion checks again, because the struct can also be filled without Read.
 */
#include "liveops/game_lock/default_client_data.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork {
namespace {

// A missing key and an explicit null count the same. A value that is present but not a version
// throws even when the key is optional, so a mistyped minimum is not silently dropped.
std::optional<VersionText> ReadVersion(const nlohmann::ordered_json& record, const char* key,
                                       bool required) {
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) {
        if (required) {
            throw Runtime::InvalidDataException(std::string(key) + ": a version is required");
        }
        return std::nullopt;
    }
    std::optional<VersionText> version =
        found->is_string() ? ParseVersionText(found->get<std::string>()) : std::nullopt;
    if (!version) {
        throw Runtime::InvalidDataException(std::string(key) + ": not a version: " + found->dump());
    }
    return version;
}

// Whether `running` is older than `other` by major, minor and build.
bool IsOlder(const Version& running, const VersionText& other) {
    const int mine[] = {running.major, running.minor, running.build};
    const int theirs[] = {other.major, other.minor, other.build};
    // The first differing part decides: for 1.10.0 against 1.9.5 the majors match and 10 < 9 is
    // false, so the running build is not older.
    for (int part = 0; part < 3; ++part) {
        if (mine[part] != theirs[part]) {
            return mine[part] < theirs[part];
        }
    }
    return false;
}

}  // namespace

DefaultClientData DefaultClientData::Read(const Runtime::RawValue& record) {
    const nlohmann::ordered_json json = Runtime::ToJson(record);
    if (!json.is_object()) {
        throw Runtime::InvalidDataException("The lock record is not a JSON object.");
    }
    return {ReadVersion(json, "ActualVersion", true),
            ReadVersion(json, "MinAcceptableVersion", false)};
}

std::string DefaultClientData::ToText(const VersionText& version) {
    std::string text = std::to_string(version.major) + "." + std::to_string(version.minor);
    for (const int part : {version.build, version.revision}) {
        if (part < 0) {
            break;
        }
        text += "." + std::to_string(part);
    }
    return text;
}

bool IsLockedVersion(const DefaultClientData& data, const std::optional<Version>& running) {
    if (!data.ActualVersion) {
        throw Runtime::ArgumentNullException("ActualVersion");
    }
    if (!running) {
        throw Runtime::InvalidOperationException("The running version is unknown.");
    }
    // With actual 1.5.0 and minimum 1.3.0, a running 1.5.0 returns here, 1.4.0 is let through by
    // the minimum and 1.2.9 is locked; without a minimum 1.4.0 is locked too.
    if (!IsOlder(*running, *data.ActualVersion)) {
        return false;
    }
    return !data.MinAcceptableVersion || IsOlder(*running, *data.MinAcceptableVersion);
}

}  // namespace Loomwork
