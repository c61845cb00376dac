#pragma once

// The publisher SDK's facade, as far as the game's remote configuration reads it: the current
// game configuration record. Until a remote configuration has been received it holds the
// record's defaults; the SDK replaces it whenever a new configuration arrives.

#include <functional>
#include <string>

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

class QuillKit {
public:
    // Starts the SDK with `config` (the stand-in keeps it; a new remote configuration calls
    // remoteConfigUpdated).
    static void init(QuillKitConfig config);
    // The configuration of the last init, or none before it.
    static const QuillKitConfig* InitConfig();

    static const QuillKitGameConfig& gameConfig();

    // Replaces the current record (the SDK on a new remote configuration, and tests).
    static void SetGameConfig(QuillKitGameConfig config);
};

}  // namespace QuillKitInternal
