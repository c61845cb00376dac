#pragma once

// A UI picture of a whole texture: here a render texture drawn at run time (a still of the
// game's view under an overlay, a model drawn by a camera of its own).

#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class RawImage : public MaskableGraphic {
public:
    const Ref<RenderTexture>& Texture() const { return _texture; }

    void SetTexture(Ref<RenderTexture> texture) {
        if (_texture != texture) {
            _texture = std::move(texture);
            SetMaterialDirty();
        }
    }

private:
    Ref<RenderTexture> _texture;
};

RUNTIME_TYPE_NAME(RawImage, "Engine.UI.RawImage")

}  // namespace Engine::UI
