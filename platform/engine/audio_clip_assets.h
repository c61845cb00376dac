#pragma once

// The built-in sound assets: a JSON text asset lists each clip's path and length in seconds,
//
//     {"clips": [{"path": "Sfx/WoodHit1", "length": 0.4}]}
//
// and Register makes every listed path load as a clip of that length, named after the path's
// last segment ("WoodHit1"; the stand-in plays nothing, so a clip is no more than that). A list
// that cannot be read is logged and registers nothing; an entry without a path, or with a length
// that is negative or not finite, is skipped with a warning.

#include <string>

namespace Engine {

class AudioClipAssets {
public:
    // The number of clips registered.
    static int Register(const std::string& listPath);
};

}  // namespace Engine
