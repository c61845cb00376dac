#pragma once

// The floating number of the damage a character took: "+35", "-5", or the localized dodge text
// in capitals for 0. It follows its world point on the screen, fades in over 0.2 s and rises 75
// units a second for a second, fades out over 0.2 s and goes back to its factory. Arenas may have
// a template of their own (the key: whether the level is an arena).

#include <string>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class SimpleCounter : public TypedFactoryProduct<bool> {
public:
    // A counter from the factory's template for the current level; none without one.
    static Engine::Ref<SimpleCounter> Create(int count, const Engine::Vector3& position,
                                             const Engine::Color& color);

    int Value() const { return _value; }

    // The world point it follows, and the colour of its text.
    const Engine::Vector3& WorldPosition() const { return _position; }

    Engine::Color TextColor() const;

    void SetValue(int value);

    void Initialize(int count, const Engine::Vector3& position, const Engine::Color& color);

    void SetText(Engine::Ref<Engine::UI::UIText> text) { _text = std::move(text); }

    template <class Self = SimpleCounter>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct, Self>(),
                              std::tuple{Runtime::Field("_text", &Self::_text)});
    }

protected:
    void LateUpdate() override { Place(); }

    void OnDisable() override;

private:
    void Place();
    Engine::Routine ShowRoutine();

    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Vector3 _position;
    int _value = 0;
    bool _initialized = false;
};

RUNTIME_TYPE_NAME(SimpleCounter, "Game.SimpleCounter");

class SimpleCounterFactory final : public TypedFactory<SimpleCounterFactory, SimpleCounter, bool> {
};

RUNTIME_TYPE_NAME(SimpleCounterFactory, "Game.SimpleCounterFactory");

// The conversions of these components' fields compile once, in simple_counter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SimpleCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SimpleCounterFactory);

}  // namespace Game
