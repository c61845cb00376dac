#pragma once

// What gives an icon switcher its sprites: the sprite for a string id.

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"

namespace Loomwork::UI {

class IIconProvider {
public:
    virtual ~IIconProvider() = default;

    virtual Engine::Ref<Engine::Sprite> GetSprite(const std::string& id) const = 0;
};

}  // namespace Loomwork::UI
