#pragma once

// A sprite that settings name (an icon, a flag, a blueprint picture): kept by name and resolved
// by the front end that draws it. An empty name is no sprite.

#include "settings/asset_reference.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game {

using SpriteReference = AssetReference<Engine::Sprite>;

}  // namespace Game
