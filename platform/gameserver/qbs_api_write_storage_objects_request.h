#pragma once

// The query every storage write carries: the player's identity and progress as the publisher's
// settings give them at the write, or empty texts and zeros before the settings exist.

#include <optional>
#include <string>

namespace Nakama {

struct QBSApiWriteStorageObjectsRequest {
    // Filled from QBSInject::Services when present.
    QBSApiWriteStorageObjectsRequest();

    std::optional<std::string> IDFA;
    std::optional<std::string> DeviceId;
    std::optional<std::string> AppKey;
    std::optional<std::string> BuildVersion;
    int Level = 0;
    int PTime = 0;

    // "idfa=…&device_id=…&app_key=…&build_version=…&level=…&ptime=…", each value escaped as URI
    // data, an absent one empty.
    std::string ToQueryString() const;
};

}  // namespace Nakama
