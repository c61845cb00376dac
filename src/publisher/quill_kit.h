#pragma once

// The publisher SDK's facade, as far as the game's remote configuration reads it: the current
// game configuration record. Until a remote configuration has been received it holds the
// record's defaults; the SDK replaces it whenever a new configuration arrives.

#include "publisher/quill_kit_game_config.h"

namespace QuillKitInternal {

class QuillKit {
public:
    static const QuillKitGameConfig& gameConfig();

    // Replaces the current record (the SDK on a new remote configuration, and tests).
    static void SetGameConfig(QuillKitGameConfig config);
};

}  // namespace QuillKitInternal
