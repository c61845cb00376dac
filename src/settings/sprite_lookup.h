#pragma once

// The picture a settings sprite reference names, for the view that draws it: the asset resolved
// at load, or else the built-in sprite registered under that name. Only registered names are
// looked up, so that a name from settings never opens a file of its own.

#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"
#include "settings/sprite_reference.h"

namespace Game {

[[nodiscard]] inline Engine::Ref<Engine::Sprite> LookUpSprite(const SpriteReference& reference) {
    if (reference.Asset()) {
        return Engine::Ref<Engine::Sprite>(reference.Asset());
    }
    if (reference.Name().empty() || !Engine::Resources::IsRegistered(reference.Name())) {
        return {};
    }
    return Engine::Resources::Load<Engine::Sprite>(reference.Name());
}

}  // namespace Game
