#pragma once

// The publisher SDK's facade, as far as the game uses it: its start, the current game
// configuration record and analytics events. Until a remote configuration has been received the
// record holds its defaults; the SDK replaces it whenever a new configuration arrives. The
// stand-in is initialised by init and keeps the events it was sent, for tests, and tells each
// as it comes, for the headless front end.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "publisher/quill_kit_game_config.h"

namespace QuillKitInternal {

// What the game gives the SDK when it starts it; members the game does not set keep these
// values.
struct QuillKitConfig {
    std::string appKey;
    bool attributionConfigUpdate = false;
    // Called whenever a new remote configuration has arrived.
    std::function<void()> remoteConfigUpdated;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    int canvasSortingOrder = 0;
};

// An analytics event as the SDK received it.
struct TrackedEvent {
    std::string name;
    std::vector<std::int64_t> numbers;
    std::string extra;

    bool operator==(const TrackedEvent&) const = default;
};

class QuillKit {
public:
    // Starts the SDK with `config` (the stand-in keeps it; a new remote configuration calls
    // remoteConfigUpdated).
    static void init(QuillKitConfig config);
    // The configuration of the last init, or none before it.
    static const QuillKitConfig* InitConfig();

    static bool isInitialized();

    static const QuillKitGameConfig& gameConfig();

    static void trackEvent(std::string name, std::string extra);
    static void trackEvent(std::string name, std::int64_t param1, std::int64_t param2,
                           std::int64_t param3, std::string extra);
    // The event "application_loaded".
    static void trackApplicationLoaded();
    // Every event since the process started.
    static const std::vector<TrackedEvent>& TrackedEvents();
    // Raised with each event as the SDK receives it.
    static Runtime::Event<const TrackedEvent&>& EventTracked();

    // Replaces the current record (the SDK on a new remote configuration, and tests).
    static void SetGameConfig(QuillKitGameConfig config);
};

}  // namespace QuillKitInternal
