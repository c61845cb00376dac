/*
 * Shows an emoji when a collider on the hero's layer enters the trigger. Awake first picks the
 * renderer that stands for the character's visibility; each accepted entry then starts a routine
 * that creates the emoji and waits two seconds. The pause flag links them: the trigger sets it,
 * the routine clears it.
 */
#include "player/character_emoji_trigger.h"

#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "world/object_layer.h"

namespace Game {

void CharacterEmojiTrigger::Awake() {
    const Engine::Transform* parent = Transform().Parent();
    // A trigger without a parent searches its own object instead.
    const Engine::SceneObject& root = parent != nullptr ? *parent->SceneObject() : *SceneObject();
    const auto renderers = root.GetComponentsInChildren<Engine::Renderer>(true);
    if (!renderers.empty()) {
        _renderer = renderers.front();
    }
}

void CharacterEmojiTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.SceneObject()->Layer() != ObjectLayer::Player() || _isPaused
        || (_renderer && !_renderer->IsVisible())) {
        return;
    }
    // Set before the routine starts, because the routine's last step is what clears it.
    _isPaused = true;
    StartRoutine(EmojiRoutine());
}

Engine::Routine CharacterEmojiTrigger::EmojiRoutine() {
    Emoji::Create(_emojiGroups, Transform().Position() + Engine::Vector3::Up() * 2);
    co_yield Engine::WaitForSeconds{2};
    _isPaused = false;
}

RUNTIME_RECORD_CONVERSIONS(CharacterEmojiTrigger)

void RegisterCharacterEmojiTriggerComponentTypes() {
    Engine::ComponentTypes::Register<CharacterEmojiTrigger>();
}

}  // namespace Game
