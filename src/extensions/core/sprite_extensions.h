#pragma once

// Sprite helpers: a sprite's picture for a material slot.
//
//     material.SetTexture(id, SpriteExtensions::ToTexture(sprite));

#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"

namespace Tarn::Extensions {

class SpriteExtensions {
public:
    // The sprite's texture; none for no sprite.
    [[nodiscard]] static Engine::Ref<Engine::Texture2D> ToTexture(const Engine::Sprite* sprite) {
        return sprite != nullptr ? sprite->Texture() : Engine::Ref<Engine::Texture2D>{};
    }
};

}  // namespace Tarn::Extensions
