/*
 * Ties a pooled fish to its pickup and swimming behaviour, and decides which fish a fishing zone
 * may serve. Create takes a fish from the factory and Initialize drops its pickup; later calls are
 * mostly forwarded to the behaviour. A fishing zone checks a fish with IsValid, tells the
 * collector and then the fish that the interaction begins, and ends both in the same order before
 * looking for the next fish. Awake has to run before OnEnable and Initialize, since both work from
 * the count settings it stores.
 */
#include "level/objects/fish_resource.h"

#include "level/objects/fish_resource_behaviour.h"
#include "level/objects/resource.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "player/character_animator.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "world/gameplay_data.h"

namespace Game {

namespace {

// The gameplay value that adds to the fish's count, or none.
BaseValueContainer* ToolValue(const GameSettings::FishResourceSet* settings) {
    // The result points into the gameplay data and is not owned by the caller. Null settings or no
    // gameplay data give null, which callers read as no bonus.
    const Engine::Ref<GameplayData>& data = GameplayData::Instance();
    if (settings == nullptr || !data) {
        return nullptr;
    }
    switch (settings->ToolBonus()) {
    case FishingToolBonus::FishingRod:
        return &data->FishingRod();
    case FishingToolBonus::SwimmingTool:
        return &data->SwimmingTool();
    default:
        return nullptr;
    }
}

}  // namespace

Engine::Ref<FishResource> FishResource::Create(FishResourceType type,
                                               const Engine::Vector3& position,
                                               const std::string& placement) {
    const Engine::Ref<FishResourceFactory>& factory = FishResourceFactory::Instance();
    if (!factory) {
        Runtime::Console::LogError("No FishResourceFactory in the scene for a "
                                   + Runtime::EnumName(type) + ".");
        return {};
    }
    Engine::Ref<FishResource> fish = factory->Create(type);
    if (fish) {
        fish->Initialize(position, placement);
    }
    return fish;
}

// Awake subscribes to the pickup held at that moment, so the parts must be set before it runs; a
// pickup set later is not listened to.
void FishResource::SetParts(Engine::Ref<Resource> resource,
                            Engine::Ref<FishResourceBehaviour> behaviour) {
    _resource = std::move(resource);
    _resourceBehaviour = std::move(behaviour);
}

void FishResource::Awake() {
    _countSettings = GameSettings::Get().GetFishCountSettings(Type());
    if (_resource) {
        _watched = _resource;
        _returnedToFactory =
            _watched->ReturnedToFactory.Subscribe(this, &FishResource::OnResourceReturned);
    }
}

void FishResource::OnDestroy() {
    _returnedToFactory.Reset();
    _watched = nullptr;
}

void FishResource::OnResourceReturned(TypedFactoryProduct<ResourceType, IResource>& /*resource*/) {
    // The fish ends together with its pickup, as soon as that goes back to its factory.
    Destroy();
}

ResourceType FishResource::PickupResourceType() const {
    return _resource ? _resource->Type() : ResourceType::None;
}

void FishResource::Initialize(const Engine::Vector3& position, const std::string& placement) {
    int amount = _countSettings != nullptr ? _countSettings->Count() : 0;
    if (BaseValueContainer* tool = ToolValue(_countSettings)) {
        // A tool value of 1 adds nothing: a count of 5 stays 5 at value 1 and becomes 7 at value
        // 3. The cast drops the fraction, so 2.9 counts as 2.
        amount += static_cast<int>(tool->Value()) - 1;
    }
    _level = GameSettings::Get().GetFishLevel(Type());
    if (_resource) {
        _resource->InitializeDrop(position, amount, kBehaviour, placement);
    }
}

// Starts again from the settings' count instead of adding to the current amount, so repeated
// changes do not pile up: with a count of 5, going from value 2 to 3 moves the amount from 6 to 7.
void FishResource::ApplyToolValue(float value) {
    if (_resource && _countSettings != nullptr) {
        _resource->SetAmount(_countSettings->Count() + static_cast<int>(value) - 1);
    }
}

// The callback captures this, so the subscription must not outlast the enabled fish; OnDisable
// resets it.
void FishResource::OnEnable() {
    if (BaseValueContainer* tool = ToolValue(_countSettings)) {
        _toolValue = tool->SubscribeOnChanged([this](float value) { ApplyToolValue(value); });
    }
}

void FishResource::OnDisable() {
    _toolValue.Reset();
    TypedFactoryProduct::OnDisable();
}

void FishResource::SetFishingPlace(const Engine::Vector3& position, float radius) {
    if (_resourceBehaviour) {
        _resourceBehaviour->SetFishingPlace(position, radius);
    }
}

void FishResource::BeginFishing(ResourceCollector& collector, float timeMultiply) {
    if (_resourceBehaviour) {
        _resourceBehaviour->BeginFishing(collector, timeMultiply);
    }
}

void FishResource::EndFishing(ResourceCollector& collector) {
    if (_resourceBehaviour) {
        _resourceBehaviour->EndFishing(collector);
    }
}

void FishResource::ShowInfo() {
    if (!_fishLock) {
        _fishLock = WorldObjectServices::Current().CreateFishLock(Transform(), _level);
    }
}

void FishResource::HideInfo() {
    if (_fishLock) {
        _fishLock->HideAndDestroy();
    }
    _fishLock = nullptr;
}

// The fisher level may equal the fish's level: level 3 catches a level 3 fish but not a level 4
// one. The collector must also accept the pickup itself.
bool BaseFishingTrigger::IsValid(FishResource& fish) {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    const std::shared_ptr<ProductionArea> production = CurrentSaveArea<ProductionArea>();
    return BaseTriggerView::IsValid(fish) && save
           && save->IsUpgradeUnlocked(UpgradeType::FishingRod)
           && production->FisherLevel() >= fish.Level() && _resourceCollector && fish.Pickup()
           && _resourceCollector->IsValidTarget(*fish.Pickup());
}

void BaseFishingTrigger::OnBeginInteraction(FishResource& fish) {
    if (_resourceCollector && fish.Pickup()) {
        _resourceCollector->OnBeginInteraction(*fish.Pickup());
        fish.BeginFishing(*_resourceCollector, _resourceCollector->FishingTimeMultiply());
    }
}

void BaseFishingTrigger::OnEndInteraction(FishResource& fish) {
    if (_resourceCollector && fish.Pickup()) {
        _resourceCollector->OnEndInteraction(*fish.Pickup());
        fish.EndFishing(*_resourceCollector);
    }
    OfferFishInReach();
}

// Repeats the zone's overlap test by hand and passes what it finds to OnTriggerEnter, as if it had
// just swum in.
void BaseFishingTrigger::OfferFishInReach() {
    const Engine::Ref<Engine::SphereCollider> zone =
        SceneObject()->GetComponent<Engine::SphereCollider>();
    if (!zone || !SceneObject()->ActiveInHierarchy()) {
        return;
    }
    const Engine::Vector3 scale = Transform().LossyScale();
    // The query radius grows with the largest axis of the scale, whatever its sign: radius 2 at
    // scale (1, -3, 2) reaches 6.
    const float largest = Engine::Mathf::Max(
        Engine::Mathf::Abs(scale.x),
        Engine::Mathf::Max(Engine::Mathf::Abs(scale.y), Engine::Mathf::Abs(scale.z)));
    const std::vector<Engine::Ref<Engine::Collider>> inReach = Engine::Physics::OverlapSphere(
        Transform().TransformPoint(zone->Center()), zone->Radius() * largest);
    for (const Engine::Ref<Engine::Collider>& collider : inReach) {
        // Checked again for each collider, because the OnTriggerEnter call below may just have
        // taken a fish.
        if (!Targets().empty()) {
            return;
        }
        if (collider && collider.Get() != zone.Get()) {
            OnTriggerEnter(*collider);
        }
    }
}

void FishingTrigger::OnEnable() {
    BaseFishingTrigger::OnEnable();
    if (_fishSet) {
        // Clears a catch that an earlier ShowCatch left in the hand without finishing.
        _fishSet->Select(ResourceType::None);
    }
}

void FishingTrigger::OnBeginInteraction(FishResource& fish) {
    BaseFishingTrigger::OnBeginInteraction(fish);
    if (Collector() && Collector()->Animator()) {
        Collector()->Animator()->DoCharacterAction(CharacterAction::Fishing);
        Collector()->Animator()->DoCharacterAction(CharacterAction::StartFishing);
    }
}

void FishingTrigger::OnEndInteraction(FishResource& fish) {
    BaseFishingTrigger::OnEndInteraction(fish);
    if (Collector() && Collector()->Animator()) {
        Collector()->Animator()->DoCharacterAction(CharacterAction::BoatSit);
    }
    // An inactive zone starts no routine. The kind is read now and passed by value, so ShowCatch
    // does not need the fish after its wait.
    if (_fishSet && SceneObject()->ActiveInHierarchy()) {
        StartRoutine(ShowCatch(fish.PickupResourceType()));
    }
}

// The caller has checked _fishSet before the first Select; it is checked again after the wait,
// when the reference may have become empty.
Engine::Routine FishingTrigger::ShowCatch(ResourceType type) {
    _fishSet->Select(type);
    co_yield Engine::WaitForSeconds{kShowCatchTime};
    if (_fishSet) {
        _fishSet->Select(ResourceType::None);
    }
}

// The strict comparison is the opposite of the level test in BaseFishingTrigger::IsValid, so at
// fisher level 2 a level 2 fish shows no lock and a level 3 fish does.
bool FishingInfoTrigger::IsValid(FishResource& fish) {
    const std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>();
    return save && save->FisherLevel() < fish.Level();
}

RUNTIME_RECORD_CONVERSIONS(FishResource)
RUNTIME_RECORD_CONVERSIONS(FishResourceFactory)
RUNTIME_RECORD_CONVERSIONS(FishingTrigger)

void RegisterFishResourceComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<FishResource>();
    ComponentTypes::Register<FishResourceFactory>();
    ComponentTypes::Register<FishingTrigger>();
    ComponentTypes::Register<FishingInfoTrigger>();
}

}  // namespace Game
