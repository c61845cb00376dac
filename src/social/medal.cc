/*
 * Turns a medal's art names into engine objects on demand: the sprite is looked up at each call,
 * the model is kept and shared.
 */
#include "social/medal.h"

#include "platform/engine/prefab.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/console.h"

namespace Game {

Engine::Ref<Engine::Sprite> Medal::IconSprite() const {
    return !_icon.empty() && Engine::Resources::IsRegistered(_icon)
               ? Engine::Resources::Load<Engine::Sprite>(_icon)
               : Engine::Ref<Engine::Sprite>();
}

Engine::Ref<Engine::SceneObject> Medal::MedalSceneObject() {
    if (_medalSceneObject) {
        return _medalSceneObject;
    }
    const std::shared_ptr<const Engine::Prefab> prefab = Engine::Prefab::Find(_medalTemplate);
    if (!prefab) {
        // Nothing is stored on failure, so each later call searches, and reports, again.
        Runtime::Console::LogError("Medal model not found: " + _medalTemplate);
        return nullptr;
    }
    _medalSceneObject = prefab->Instantiate();
    return _medalSceneObject;
}

}  // namespace Game
