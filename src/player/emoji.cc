/*
 * Takes an emoji from the factory, gives it a sprite chosen by type or by mood, and starts its
 * flight. The two picking overloads run the plain Create, then Show, then Move, and return an
 * empty reference when there is no factory. Move keeps one flight at a time; its routine places
 * and fades the emoji each frame and destroys it at the end.
 */
#include "player/emoji.h"

#include <algorithm>

#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "player/player_services.h"

namespace Game {

Engine::Ref<Emoji> Emoji::Create() {
    EmojiFactory* factory = EmojiFactory::Instance().Get();
    return factory != nullptr ? factory->Create() : Engine::Ref<Emoji>{};
}

Engine::Ref<Emoji> Emoji::Create(EmojiType type, const Engine::Vector3& position) {
    Engine::Ref<Emoji> emoji = Create();
    if (emoji) {
        const auto found = std::find_if(emoji->_emojiSet.begin(), emoji->_emojiSet.end(),
                                        [type](const EmojiSet& set) { return set._type == type; });
        // Null is passed on instead of skipping Show, so that a sprite already on the image is
        // cleared.
        emoji->Show(found != emoji->_emojiSet.end() ? &*found : nullptr);
        emoji->Move(position);
    }
    return emoji;
}

Engine::Ref<Emoji> Emoji::Create(EmojiGroup group, const Engine::Vector3& position) {
    Engine::Ref<Emoji> emoji = Create();
    if (emoji) {
        std::vector<const EmojiSet*> matching;
        for (const EmojiSet& set : emoji->_emojiSet) {
            if ((set._group & group) != EmojiGroup::None) {
                matching.push_back(&set);
            }
        }
        // The empty case is settled first, so no random number is drawn and no index is taken from
        // an empty list.
        emoji->Show(matching.empty()
                        ? nullptr
                        : matching[Engine::Random::Range(0, static_cast<int>(matching.size()))]);
        emoji->Move(position);
    }
    return emoji;
}

void Emoji::Show(const EmojiSet* set) {
    if (_image) {
        _image->SetSprite(set != nullptr ? set->_sprite : Engine::Ref<Engine::Sprite>{});
    }
}

void Emoji::Move(const Engine::Vector3& position) {
    // An older flight left running would fight over the position and destroy the emoji before the
    // new one ends.
    StopRoutine(_flight);
    _flight = StartRoutine(FlightRoutine(position));
}

void Emoji::SetPosition(const Engine::Vector3& position) {
    if (auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        PlayerServices::Current().PlaceWorldToRectPoint(*rect, position);
    }
}

// The start is taken by value because the routine outlives the call that passed it.
Engine::Routine Emoji::FlightRoutine(Engine::Vector3 from) {
    const Engine::Vector3 target = from + Engine::Vector3::Up() * _distance;
    float t = 0;
    while (t < 1) {
        // An authored time of 0 or less (or not a number) lands at once.
        t = _time > 0 ? t + Engine::Time::DeltaTime() / _time : 1;
        const float d = std::clamp(_motionCurve.Evaluate(t), 0.0f, 1.0f);
        SetPosition(from + (target - from) * d);
        if (_image) {
            _image->SetColor(Engine::Color{1, 1, 1, _alphaCurve.Evaluate(t)});
        }
        // Waiting also after the pass that reaches 1 keeps the final position on screen for a
        // frame before Destroy.
        co_yield nullptr;
    }
    Destroy();
}

RUNTIME_ENUM_MEMBERS(EmojiType, Aaa, Glasses, Heart, Kiss, Love, Mig, Money, Oh, Omg, Shit1, Shit2,
                     Smile, Tongue, Tss)

RUNTIME_ENUM_MEMBERS(EmojiGroup, None, Joy, Sad, Love, Money, Surprising, Angry)

RUNTIME_RECORD_CONVERSIONS(Emoji)

void RegisterEmojiComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Emoji>();
    ComponentTypes::Register<EmojiFactory>();
}

}  // namespace Game
