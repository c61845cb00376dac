/*
 * Creates pickups and flying views whose content is not an inventory item, and grants experience
 * when its pickup arrives. Creation goes through the scene's factory for the kind, then
 * initialises the product. An experience pickup is also given its amount and handed straight to
 * the hero's collector if there is one. Its arrival first runs the shared stars effect and then
 * adds the amount to the save.
 */
#include "level/objects/fake_resource.h"

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "world/location.h"

namespace Game {

Engine::Ref<FakeResource> FakeResource::Create(FakeResourceType type,
                                               const Engine::Vector3& position,
                                               ResourceBehaviourType behaviourType) {
    const Engine::Ref<FakeResourceFactory>& factory = FakeResourceFactory::Instance();
    if (!factory) {
        Runtime::Console::LogError("No FakeResourceFactory in the scene for a "
                                   + Runtime::EnumName(type) + " pickup.");
        return {};
    }
    Engine::Ref<FakeResource> resource = factory->Create(type);
    if (resource) {
        // The placement is left empty, as these pickups are not attributed to any source.
        resource->Initialize(position, behaviourType, {});
    }
    return resource;
}

void FakeResource::Collect(ResourceCollector& collector) {
    BaseResource::Collect(collector);
    if (_vfxGlow) {
        _vfxGlow->Stop();
    }
}

void FakeResource::OnCollected(Engine::Transform& target) {
    PlayerServices::Current().CreateVfx(CustomVfxType::FxStars, target.Position(),
                                        Engine::Quaternion::Identity());
}

Engine::Ref<FakeResourceView> FakeResourceView::Create(FakeResourceType type,
                                                       IResourceHolder& sender,
                                                       IResourceHolder& receiver) {
    const Engine::Ref<FakeResourceViewFactory>& factory = FakeResourceViewFactory::Instance();
    // Unlike a missing pickup factory, a missing view factory is not logged; the caller just gets
    // no view.
    if (!factory) {
        return {};
    }
    Engine::Ref<FakeResourceView> view = factory->Create(type);
    if (view) {
        view->Initialize(sender, receiver);
    }
    return view;
}

Engine::Ref<XPResource> XPResource::Create(int value, const Engine::Vector3& position) {
    auto resource =
        FakeResource::Create(FakeResourceType::XP, position, kBehaviour).As<XPResource>();
    // Empty when no pickup could be made, and also when the template for XP is not an XPResource.
    if (!resource) {
        return {};
    }
    // Set before the collector is involved, because OnCollected pays out _value; a reused object
    // would otherwise still carry its earlier amount.
    resource->Initialize(value);
    // Without a spawned hero, or with a hero that has no collector, the pickup stays at its
    // position and DontDestroy keeps it there.
    if (Location::WasPlayerSpawned()) {
        const auto& hero = Location::Instance()->PlayerCharacter();
        const auto collectors = hero->SceneObject()->GetComponentsInChildren<ResourceCollector>();
        if (!collectors.empty()) {
            // The first collector found on the hero or its children takes the pickup, however far
            // away it lies.
            collectors.front()->ForceCollectResource(*resource, true);
        }
    }
    return resource;
}

void XPResource::OnCollected(Engine::Transform& target) {
    FakeResource::OnCollected(target);
    // Without a save the effect has played but no experience is added. With one, a pickup of 25
    // raises the player's experience by 25.
    if (const auto save = CurrentSaveArea<ExperienceArea>()) {
        save->AddPlayerXP(_value);
    }
}

RUNTIME_ENUM_MEMBERS(FakeResourceType, HomeProductPack, Backpack, CharacterPet, XP, Health,
                     AbilityCharge)

RUNTIME_RECORD_CONVERSIONS(FakeResourceFactory)
RUNTIME_RECORD_CONVERSIONS(FakeResourceView)
RUNTIME_RECORD_CONVERSIONS(FakeResourceViewFactory)
RUNTIME_RECORD_CONVERSIONS(XPResource)

void RegisterFakeResourceComponentTypes() {
    using Engine::ComponentTypes;
    // FakeResource itself is not registered here, only its XPResource form.
    ComponentTypes::Register<FakeResourceFactory>();
    ComponentTypes::Register<FakeResourceView>();
    ComponentTypes::Register<FakeResourceViewFactory>();
    ComponentTypes::Register<XPResource>();
}

}  // namespace Game
