#pragma once

// A picture in memory, as an asset: the stand-in keeps its name and size in pixels, and for a
// single-channel picture (R8) its pixels, one byte each, row by row from the bottom. The engine's
// default white texture is one shared object that graphics sample when they have no picture.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/type_info.h"

namespace Engine {

// How a texture keeps its pixels. Only R8 pictures hold pixels in the stand-in.
enum class TextureFormat : std::int32_t {
    RGBA32 = 4,
    R8 = 63,
};

class Texture2D final : public ScriptableObject {
public:
    Texture2D() = default;

    static Ref<Texture2D> Create(std::string name, int width, int height,
                                 TextureFormat format = TextureFormat::RGBA32);

    // A 4 x 4 white texture named "White", one object for the whole run.
    static const Ref<Texture2D>& WhiteTexture();

    int Width() const { return _width; }

    int Height() const { return _height; }

    TextureFormat Format() const { return _format; }

    // Width x height bytes for an R8 picture (black when made), empty otherwise.
    std::vector<std::uint8_t>& Pixels() { return _pixels; }

    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    // A new size and format; the pixels become black.
    void Reinitialize(int width, int height, TextureFormat format);

private:
    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::RGBA32;
    std::vector<std::uint8_t> _pixels;
};

RUNTIME_TYPE_NAME(Texture2D, "Engine.Texture2D")

}  // namespace Engine
