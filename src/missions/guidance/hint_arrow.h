#pragma once

// Hint arrows: pointers that show the player where to go. A world arrow (HintArrow) floats over
// a scene object, follows it after every object's per-frame step and may expire after a time of
// scaled play; a UI arrow (HintArrowUI) stays at a screen position until its owner removes it.
// Both are pooled products. Each arrow kind has one shared arrow (Create re-aims it); a Default
// arrow is not made where a shared arrow of another kind already points (within 1 unit).

#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

#include "content/factories/factory.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class HintArrowType : std::int32_t {
    Default = 0,
    Purple = 1,
    Alert = 2,
};

RUNTIME_TYPE_NAME(HintArrowType, "Game.HintArrowType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HintArrowType);

class HintArrow final : public TypedFactoryProduct<HintArrowType> {
public:
    static constexpr float kEndless = std::numeric_limits<float>::max();

    // The kind's shared arrow over `target` (re-aimed when it exists); none for a Default arrow
    // whose point lies within 1 unit of another kind's shared arrow, or without a factory.
    static Engine::Ref<HintArrow> Create(Engine::Transform& target,
                                         const Engine::Vector3& offset = {},
                                         HintArrowType arrowType = HintArrowType::Default,
                                         float lifeTime = -1);
    // A new arrow of the kind that its owner keeps and destroys; never shared.
    static Engine::Ref<HintArrow> CreateUnique(Engine::Transform& target,
                                               const Engine::Vector3& offset = {},
                                               HintArrowType arrowType = HintArrowType::Default,
                                               float lifeTime = -1);

    // A life time of 0 or less is endless.
    void Initialize(Engine::Transform& target, const Engine::Vector3& offset, float lifeTime);

    // Leaves the kind's shared place when it holds this arrow, then goes back to the factory.
    void Destroy() override;

    float LifeTime() const { return _lifeTime; }

    const Engine::Ref<Engine::SceneObject>& Target() const { return _target; }

    template <class Self = HintArrow>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<HintArrowType>, Self>(),
            std::tuple{Field("_offset", &Self::_offset), Field("_lifeTime", &Self::_lifeTime)});
    }

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Vector3 _offset;
    float _lifeTime = kEndless;
};

RUNTIME_TYPE_NAME(HintArrow, "Game.HintArrow")

class HintArrowFactory final : public TypedFactory<HintArrowFactory, HintArrow, HintArrowType> {
public:
    // The shared arrow of each kind.
    std::map<HintArrowType, Engine::Ref<HintArrow>>& LocalPool() { return _localPool; }

private:
    std::map<HintArrowType, Engine::Ref<HintArrow>> _localPool;
};

RUNTIME_TYPE_NAME(HintArrowFactory, "Game.HintArrowFactory")

class HintArrowUI final : public FactoryProduct {
public:
    // A new UI arrow at the world position of a HUD element; none without a factory.
    static Engine::Ref<HintArrowUI> Create(const Engine::Vector3& position);

    void Initialize(const Engine::Vector3& position);
};

RUNTIME_TYPE_NAME(HintArrowUI, "Game.HintArrowUI")

class HintArrowUIFactory final : public Factory<HintArrowUIFactory, HintArrowUI> {
public:
    template <class Self = HintArrowUIFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(HintArrowUIFactory, "Game.HintArrowUIFactory")

// The conversions of these components' fields compile once, in hint_arrow.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HintArrow);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HintArrowFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HintArrowUIFactory);

}  // namespace Game
