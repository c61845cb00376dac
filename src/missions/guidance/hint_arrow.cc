/*
 * Places arrows over scene objects and keeps one shared arrow per kind in the factory's pool.
 * Create looks in that pool first and falls back to CreateUnique, which takes a product from the
 * factory and aims it. LateUpdate then moves the arrow and counts its life down, and Destroy takes
 * a shared arrow out of the pool before handing it back.
 */
#include "missions/guidance/hint_arrow.h"

#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// Arrows live at the roots, not under their factory.
template <class T>
Engine::Ref<T> Unparented(Engine::Ref<T> product) {
    if (product) {
        product->Transform().SetParent(nullptr);
    }
    return product;
}

}  // namespace

Engine::Ref<HintArrow> HintArrow::Create(Engine::Transform& target, const Engine::Vector3& offset,
                                         HintArrowType arrowType, float lifeTime) {
    const auto factory = HintArrowFactory::Instance();
    if (!factory) {
        return {};
    }
    auto& pool = factory->LocalPool();
    const Engine::Vector3 point = target.Position() + offset;
    if (arrowType == HintArrowType::Default) {
        // Measures from where the arrow stands now, which LateUpdate sets, not from its target.
        // The squared length is compared: 0.5 away gives 0.25 and blocks, 1.5 gives 2.25 and does
        // not.
        for (const auto& [type, arrow] : pool) {
            if (type != HintArrowType::Default && arrow
                && (arrow->Transform().Position() - point).SqrMagnitude() < 1) {
                return {};
            }
        }
    }
    // An entry can outlast its arrow when the scene object is destroyed directly. The reference
    // then tests false, and insert_or_assign below replaces the dead entry, which a plain insert
    // would keep.
    if (const auto found = pool.find(arrowType); found != pool.end() && found->second) {
        found->second->Initialize(target, offset, lifeTime);
        return found->second;
    }
    Engine::Ref<HintArrow> arrow = CreateUnique(target, offset, arrowType, lifeTime);
    if (arrow) {
        pool.insert_or_assign(arrowType, arrow);
    }
    return arrow;
}

Engine::Ref<HintArrow> HintArrow::CreateUnique(Engine::Transform& target,
                                               const Engine::Vector3& offset,
                                               HintArrowType arrowType, float lifeTime) {
    const auto factory = HintArrowFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<HintArrow> arrow = Unparented(factory->Create(arrowType));
    if (arrow) {
        arrow->Initialize(target, offset, lifeTime);
    }
    return arrow;
}

void HintArrow::Initialize(Engine::Transform& target, const Engine::Vector3& offset,
                           float lifeTime) {
    // Re-aiming overwrites all three values, so a shared arrow's life starts over.
    _target = target.SceneObject();
    _offset = offset;
    _lifeTime = lifeTime <= 0 ? kEndless : lifeTime;
}

void HintArrow::Destroy() {
    if (const auto factory = HintArrowFactory::Instance()) {
        auto& pool = factory->LocalPool();
        // A unique arrow can have the same type as the shared one; without the identity check, its
        // end would drop the shared arrow from the pool.
        if (const auto found = pool.find(Type());
            found != pool.end() && found->second.Get() == this) {
            pool.erase(found);
        }
    }
    TypedFactoryProduct<HintArrowType>::Destroy();
}

void HintArrow::LateUpdate() {
    if (_target) {
        Transform().SetPosition(_target->Transform().Position() + _offset);
    }
    // A life of exactly 0 still lasts: 2 in steps of 0.5 reaches 0 after four frames and ends in
    // the fifth. kEndless is so large that subtracting a frame's time rounds back to the same
    // value.
    _lifeTime -= Engine::Time::DeltaTime();
    if (_lifeTime < 0) {
        Destroy();
    }
}

Engine::Ref<HintArrowUI> HintArrowUI::Create(const Engine::Vector3& position) {
    const auto factory = HintArrowUIFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<HintArrowUI> arrow = Unparented(factory->Create());
    if (arrow) {
        arrow->Initialize(position);
    }
    return arrow;
}

void HintArrowUI::Initialize(const Engine::Vector3& position) {
    Transform().SetPosition(position);
}

RUNTIME_ENUM_MEMBERS(HintArrowType, Default, Purple, Alert)

RUNTIME_RECORD_CONVERSIONS(HintArrow)
RUNTIME_RECORD_CONVERSIONS(HintArrowFactory)
RUNTIME_RECORD_CONVERSIONS(HintArrowUIFactory)

void RegisterHintArrowComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<HintArrow>();
    ComponentTypes::Register<HintArrowFactory>();
    ComponentTypes::Register<HintArrowUI>();
    ComponentTypes::Register<HintArrowUIFactory>();
}

}  // namespace Game
