#pragma once

// The settings' sprite type by declaration, for headers that only name it (sprite_reference.h
// defines it).

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game {

template <class T>
class AssetReference;

using SpriteReference = AssetReference<Engine::Sprite>;

}  // namespace Game
