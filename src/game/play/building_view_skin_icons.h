#pragma once

// What the buildings-view controller answers of the skins' looks: the icon of a building skin by
// its id. The game manager's controller offers it when the cosmetics area makes one.

#include <string>

#include "platform/engine/ref.h"

namespace Engine {
class Sprite;
}

namespace Game {

class IBuildingViewSkinIcons {
public:
    virtual ~IBuildingViewSkinIcons() = default;

    // None for a skin it does not know.
    virtual Engine::Ref<Engine::Sprite> GetBuildingViewSkinIcon(const std::string& skinId) = 0;
};

}  // namespace Game
