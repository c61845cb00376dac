#pragma once

// The SDK's analytics entry for events that take every field of the event record at once.

#include <cstdint>
#include <optional>
#include <string>

namespace QuillKitInternal {

class QuillKitAnalytics {
public:
    // An empty name is refused with an error; missing extras are sent as "".
    static void TrackEvent(const std::string& eventName, std::int64_t param1 = 0,
                           std::int64_t param2 = 0, std::int64_t param3 = 0,
                           const std::optional<std::string>& extra1 = std::nullopt,
                           const std::optional<std::string>& extra2 = std::nullopt,
                           const std::string& context = "");
};

}  // namespace QuillKitInternal
