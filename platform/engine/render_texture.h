#pragma once

// A texture a camera or a blit draws into. The stand-in keeps its size, format, depth-buffer
// bits and sample count, and for a single-channel texture (R8) its pixels, one byte each, row by
// row from the bottom, which the stand-in's blits and drawing fill on the CPU.
//
// Temporary textures come from GetTemporary and go back with ReleaseTemporary, which destroys
// them; TemporaryCount tells tests how many are still out.

#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/type_info.h"

namespace Engine {

enum class RenderTextureFormat : std::int32_t {
    ARGB32 = 0,
    R8 = 16,
};

class RenderTexture final : public ScriptableObject {
public:
    RenderTexture() = default;

    static Ref<RenderTexture> Create(int width, int height, int depthBits,
                                     RenderTextureFormat format);

    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                           RenderTextureFormat format = RenderTextureFormat::ARGB32,
                                           int antiAliasing = 1);

    // Destroys a texture from GetTemporary; others and unset handles are ignored.
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    static int TemporaryCount();

    int Width() const { return _width; }

    int Height() const { return _height; }

    int Depth() const { return _depthBits; }

    RenderTextureFormat Format() const { return _format; }

    int AntiAliasing() const { return _antiAliasing; }

    bool UseMipMap() const { return false; }

    std::vector<std::uint8_t>& Pixels() { return _pixels; }

    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    // Every pixel of an R8 texture set to `value` (255 is white).
    void Clear(std::uint8_t value);

private:
    int _width = 0;
    int _height = 0;
    int _depthBits = 0;
    RenderTextureFormat _format = RenderTextureFormat::ARGB32;
    int _antiAliasing = 1;
    bool _temporary = false;
    std::vector<std::uint8_t> _pixels;
};

RUNTIME_TYPE_NAME(RenderTexture, "Engine.RenderTexture")

}  // namespace Engine
