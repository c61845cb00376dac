#pragma once

// Pickups whose content is not stored: their own kind grants it when they arrive (experience,
// health, a pet...). They never time out; collecting one stops its glow and the stars effect
// plays at the collector on arrival.

#include <cstdint>
#include <tuple>

#include "extensions/components/vfx.h"
#include "level/objects/base_resource.h"
#include "level/objects/pickup_factory.h"
#include "platform/runtime/enum_traits.h"
#include "production/base_resource_view.h"

namespace Game {

enum class FakeResourceType : std::int32_t {
    HomeProductPack = 0,
    Backpack = 1,
    CharacterPet = 2,
    XP = 3,
    Health = 4,
    AbilityCharge = 5,
};
RUNTIME_TYPE_NAME(FakeResourceType, "Game.FakeResourceType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(FakeResourceType);

class FakeResource : public BaseResource<FakeResourceType> {
public:
    // A pickup of `type` from the factory, initialised to stay until collected; none without a
    // template (or a factory).
    static Engine::Ref<FakeResource>
    Create(FakeResourceType type, const Engine::Vector3& position,
           ResourceBehaviourType behaviourType = ResourceBehaviourType::DontDestroy);

    void Collect(ResourceCollector& collector) override;

    template <class Self = FakeResource>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<BaseResource, Self>(),
                              std::tuple{Runtime::Field("_vfxGlow", &Self::_vfxGlow)});
    }

protected:
    void OnCollected(Engine::Transform& target) override;

private:
    Engine::Ref<Loomwork::Vfx> _vfxGlow;
};

class FakeResourceFactory final
    : public PickupFactory<FakeResourceFactory, FakeResource, FakeResourceType> {};

// The look of a fake resource carried from one holder to another: it flies the resources' arc
// and goes back to its pool, granting nothing itself.
class FakeResourceView final : public BaseResourceView<FakeResourceType> {
public:
    // A view of `type` from the factory, flying from `sender` to `receiver`; none without a
    // template (or a factory).
    static Engine::Ref<FakeResourceView> Create(FakeResourceType type, IResourceHolder& sender,
                                                IResourceHolder& receiver);

    template <class Self = FakeResourceView>
    static constexpr auto Fields() {
        return TypedFactoryProduct<FakeResourceType>::Fields<Self>();
    }
};

class FakeResourceViewFactory final
    : public TypedFactory<FakeResourceViewFactory, FakeResourceView, FakeResourceType> {};

// Experience points lying in the world. With a hero in the level its collector takes them at
// once, whatever its rules; otherwise they wait to be collected.
class XPResource final : public FakeResource {
public:
    // The flags of every experience pickup: kept, and taken past any rule.
    static constexpr ResourceBehaviourType kBehaviour =
        ResourceBehaviourType::DontDestroy | ResourceBehaviourType::DontWaste;

    static Engine::Ref<XPResource> Create(int value, const Engine::Vector3& position);

    int Value() const { return _value; }

    void Initialize(int value) { _value = value; }

    using FakeResource::Initialize;

    template <class Self = XPResource>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<FakeResource, Self>(),
                              std::tuple{Runtime::Field("_value", &Self::_value)});
    }

protected:
    void OnCollected(Engine::Transform& target) override;

private:
    int _value = 0;
};

RUNTIME_TYPE_NAME(FakeResource, "Game.FakeResource");
RUNTIME_TYPE_NAME(FakeResourceFactory, "Game.FakeResourceFactory");
RUNTIME_TYPE_NAME(FakeResourceView, "Game.FakeResourceView");
RUNTIME_TYPE_NAME(FakeResourceViewFactory, "Game.FakeResourceViewFactory");
RUNTIME_TYPE_NAME(XPResource, "Game.XPResource");

// The conversions of these components' fields compile once, in fake_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FakeResourceFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FakeResourceView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FakeResourceViewFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(XPResource);

}  // namespace Game
