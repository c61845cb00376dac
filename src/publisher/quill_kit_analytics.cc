/*
 * Refuses events without a name and hands the others to the bridge, turning absent extras into
 * empty text on the way.
 */
#include "publisher/quill_kit_analytics.h"

#include "platform/runtime/console.h"
#include "publisher/quill_kit_bridge.h"

namespace QuillKitInternal {

void QuillKitAnalytics::TrackEvent(const std::string& eventName, std::int64_t param1,
                                   std::int64_t param2, std::int64_t param3,
                                   const std::optional<std::string>& extra1,
                                   const std::optional<std::string>& extra2,
                                   const std::string& context) {
    // A refused event is only logged: nothing is thrown, so the caller gets no sign of it.
    if (eventName.empty()) {
        Runtime::Console::LogError("Failed to track event. Missing event name.");
        return;
    }
    QKBridgeManager::TrackEvent(eventName, "", param1, param2, param3, extra1.value_or(""),
                                extra2.value_or(""), context);
}

}  // namespace QuillKitInternal
