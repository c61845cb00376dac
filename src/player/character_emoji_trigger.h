#pragma once

// Makes a character show an emoji of its moods when the hero comes close: a trigger collider on
// the character hears the hero's collider (on the Player layer) and, unless the character is
// off screen or showed one less than two seconds ago, floats one emoji over its head.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/emoji.h"

namespace Game {

class CharacterEmojiTrigger : public Engine::Behaviour, public Engine::TriggerListener {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

    bool IsPaused() const { return _isPaused; }

    void SetEmojiGroups(EmojiGroup groups) { _emojiGroups = groups; }

    template <class Self = CharacterEmojiTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_emojiGroups", &T::_emojiGroups)};
    }

protected:
    void Awake() override;

    // A character switched off while it waited shows again when it comes back.
    void OnDisable() override { _isPaused = false; }

private:
    Engine::Routine EmojiRoutine();

    EmojiGroup _emojiGroups = EmojiGroup::Joy;
    bool _isPaused = false;
    // The character's first renderer under the trigger's parent; none shows always.
    Engine::Ref<Engine::Renderer> _renderer;
};

RUNTIME_TYPE_NAME(CharacterEmojiTrigger, "Game.CharacterEmojiTrigger");

// The conversions of CharacterEmojiTrigger's fields compile once, in character_emoji_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterEmojiTrigger);

}  // namespace Game
