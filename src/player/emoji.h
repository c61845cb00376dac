#pragma once

// The floating emoji over a character: a pooled HUD product that shows one sprite, rises from a
// world position along its motion curve while it fades along its alpha curve, and goes back to
// its pool when the flight ends. Emoji are asked for by type or by a group of moods; a group
// picks uniformly among the sets that share a mood with it.

#include <cstdint>
#include <tuple>
#include <vector>

#include "content/factories/factory.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class EmojiType : std::int32_t {
    Aaa = 0,
    Glasses = 1,
    Heart = 2,
    Kiss = 3,
    Love = 4,
    Mig = 5,
    Money = 6,
    Oh = 7,
    Omg = 8,
    Shit1 = 9,
    Shit2 = 10,
    Smile = 11,
    Tongue = 12,
    Tss = 13,
};
RUNTIME_TYPE_NAME(EmojiType, "Game.EmojiType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(EmojiType);

enum class EmojiGroup : std::uint8_t {
    None = 0,
    Joy = 1,
    Sad = 2,
    Love = 4,
    Money = 8,
    Surprising = 16,
    Angry = 32,
};
RUNTIME_TYPE_NAME(EmojiGroup, "Game.EmojiGroup");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(EmojiGroup);
RUNTIME_FLAG_ENUM(EmojiGroup)

struct EmojiSet {
    EmojiType _type = EmojiType::Aaa;
    Engine::Ref<Engine::Sprite> _sprite;
    EmojiGroup _group = EmojiGroup::None;

    template <class Self = EmojiSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_sprite", &Self::_sprite),
                          Field("_group", &Self::_group)};
    }
};

class Emoji : public FactoryProduct {
public:
    // From the scene's emoji factory, under the factory; none without one.
    static Engine::Ref<Emoji> Create();
    // Showing the first set of the type (no sprite when none has it), rising from `position`.
    static Engine::Ref<Emoji> Create(EmojiType type, const Engine::Vector3& position);
    // Showing a random set sharing a mood with `group`, rising from `position`.
    static Engine::Ref<Emoji> Create(EmojiGroup group, const Engine::Vector3& position);

    // A flight from the world position with the current sprite.
    void Move(const Engine::Vector3& position);

    // Over the world position, as the game camera sees it.
    void SetPosition(const Engine::Vector3& position);

    const Engine::Ref<Engine::UI::Image>& Image() const { return _image; }

    void SetView(Engine::Ref<Engine::UI::Image> image, std::vector<EmojiSet> sets,
                 Engine::AnimationCurve motion, Engine::AnimationCurve alpha) {
        _image = std::move(image);
        _emojiSet = std::move(sets);
        _motionCurve = std::move(motion);
        _alphaCurve = std::move(alpha);
    }

    template <class Self = Emoji>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_image", &T::_image),
                          Field("_emojiSet", &T::_emojiSet),
                          Field("_motionCurve", &T::_motionCurve),
                          Field("_alphaCurve", &T::_alphaCurve),
                          Field("_time", &T::_time),
                          Field("_distance", &T::_distance)};
    }

private:
    void Show(const EmojiSet* set);
    Engine::Routine FlightRoutine(Engine::Vector3 from);

    Engine::Ref<Engine::UI::Image> _image;
    std::vector<EmojiSet> _emojiSet;
    Engine::AnimationCurve _motionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _alphaCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    // Seconds of the flight, and how far it rises.
    float _time = 2;
    float _distance = 2;
    Engine::RoutineHandle _flight;
};

RUNTIME_TYPE_NAME(Emoji, "Game.Emoji");

class EmojiFactory final : public Factory<EmojiFactory, Emoji> {};

RUNTIME_TYPE_NAME(EmojiFactory, "Game.EmojiFactory");

// The conversions of Emoji's fields compile once, in emoji.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Emoji);

}  // namespace Game
