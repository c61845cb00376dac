#pragma once

// The built-in pictures: a JSON text asset lists each texture's path and size in pixels,
//
//     {"textures": [{"path": "Splash/PatternNormal", "width": 128, "height": 128}]}
//
// and Register makes every listed path load as a texture of that size, named after the path's
// last segment (the stand-in keeps no pixels of a coloured picture, so a texture is no more than
// that). A list that cannot be read is logged and registers nothing; an entry without a path, or
// with a size outside 1 to 8192, is skipped with a warning. The list may also cut sprites out of
// its textures (an atlas), each loading as a sprite of its area named after its path's last
// segment:
//
//     {"sprites": [{"path": "Tutorial/HandNormal", "texture": "Tutorial/Atlas",
//                   "x": 0, "y": 0, "width": 64, "height": 64}]}

#include <string>

namespace Engine {

class TextureAssets {
public:
    static constexpr int MaxSide = 8192;

    // The number of textures and sprites registered.
    static int Register(const std::string& listPath);
};

}  // namespace Engine
