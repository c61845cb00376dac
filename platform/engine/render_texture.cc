/*
 * Creates textures and counts the temporary ones still out. GetTemporary builds on Create, then
 * marks and counts the texture; ReleaseTemporary undoes both before destroying it.
 */
#include "platform/engine/render_texture.h"

#include <algorithm>
#include <cstddef>

#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

int g_temporaryCount = 0;

RUNTIME_PROCESS_RESET(Engine, [] { g_temporaryCount = 0; });

}  // namespace

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depthBits,
                                         RenderTextureFormat format) {
    auto texture = CreateInstance<RenderTexture>();
    // Negative sizes become 0, as a negative int cast to size_t below would ask for a huge buffer.
    texture->_width = std::max(width, 0);
    texture->_height = std::max(height, 0);
    texture->_depthBits = depthBits;
    texture->_format = format;
    if (format == RenderTextureFormat::R8) {
        // Widened before multiplying, so large sizes do not overflow int. Other formats keep an
        // empty buffer, on which Clear does nothing.
        texture->_pixels.assign(static_cast<std::size_t>(texture->_width)
                                    * static_cast<std::size_t>(texture->_height),
                                0);
    }
    return Ref<RenderTexture>(std::move(texture));
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                               RenderTextureFormat format, int antiAliasing) {
    Ref<RenderTexture> texture = Create(width, height, depthBits, format);
    texture->_antiAliasing = std::max(antiAliasing, 1);
    texture->_temporary = true;
    ++g_temporaryCount;
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    if (!texture || !texture->_temporary) {
        return;
    }
    // Unmarking first means a second release of the same texture cannot lower the count again.
    texture->_temporary = false;
    --g_temporaryCount;
    Object::Destroy(texture.Get());
}

int RenderTexture::TemporaryCount() {
    return g_temporaryCount;
}

void RenderTexture::Clear(std::uint8_t value) {
    std::fill(_pixels.begin(), _pixels.end(), value);
}

}  // namespace Engine
