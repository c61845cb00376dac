/*
 * Runs a worker from its creation to its removal: its values, its bag, its well and its work loop.
 * Enabling it binds the power and bag capacity to gameplay values, or waits for a valid entity id
 * first, and starts a watchdog beside the behaviour. The house id decides which values apply, so
 * it has to be set before they are bound. BehaviourRoutine makes a fresh behaviour at each start,
 * and the watchdog restarts it when the collector has stood still too long. Disabling drops the
 * subscriptions, whose callbacks point back to the worker.
 */
#include "level/workers/ai_resource_collector.h"

#include <unordered_map>

#include "level/workers/ai_collector_behaviours.h"
#include "level/workers/ai_collector_targets.h"
#include "level/workers/workers_component_types.h"
#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/character_animator.h"
#include "production/base_processing_factory.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "world/gameplay_data.h"
#include "world/helpers.h"

namespace Game {

ResourceType AIResourceCollector::GetResourceTypeForCollector(AIResourceCollectorType type) {
    using C = AIResourceCollectorType;
    using R = ResourceType;
    // Several kinds may share one resource, as WoodCollector and DynamicWoodCollector do. Kinds
    // without an entry, WaterCollector and UnemployedCollector among them, give R::None.
    static const std::unordered_map<C, R> map{
        {C::WoodCollector, R::Wood},
        {C::StoneCollector, R::Stone},
        {C::IronOreCollector, R::IronOre},
        {C::WinterWoodCollector, R::WinterTree},
        {C::DynamicWoodCollector, R::Wood},
        {C::CactusCollector, R::Cactus},
        {C::DeadWoodCollector, R::Deadtree},
        {C::DynamicStoneCollector, R::Stone},
        {C::ApplesCollector, R::Fruit},
        {C::VegetableCollector, R::Vegetable},
        {C::CabbageCollector, R::Cabbage},
        {C::CarrotCollector, R::Carrot},
        {C::TomatoCollector, R::Tomato},
        {C::TurnipCollector, R::Turnip},
        {C::WatermelonCollector, R::Watermelon},
        {C::BananaCollector, R::Banana},
        {C::CherryCollector, R::Cherry},
        {C::OrangeCollector, R::Orange},
        {C::DynamicIronOreCollector, R::IronOre},
        {C::StalagmiteCollector, R::Stalagmite},
        {C::MalachiteCollector, R::Malachite},
        {C::AlienFruitCollector, R::AlienFruit},
        {C::MushroomCollector, R::Mushroom},
        {C::WoodYellowCollector, R::WoodYellow},
        {C::WoodPinkCollector, R::WoodPink},
        {C::WoodGreyCollector, R::WoodGrey},
        {C::IronOreBlueCollector, R::IronOreBlue},
        {C::IronOrePinkCollector, R::IronOrePink},
        {C::IronOreWhiteCollector, R::IronOreWhite},
        {C::IronOreYellowCollector, R::IronOreYellow},
        {C::CornCollector, R::Corn},
        {C::AvocadoCollector, R::Avocado},
        {C::SunflowerCollector, R::Sunflower},
        {C::RoseCollector, R::Rose},
        {C::GrapesCollector, R::Grape},
        {C::CottonCollector, R::Cotton},
        {C::MarbleCollector, R::Marble},
        {C::CypressCollector, R::Cypress},
        {C::CoalOreQuarryCollector, R::CoalOre},
        {C::SandQuarryCollector, R::Sand},
        {C::LavaCarrierCollector, R::Lava},
    };
    auto found = map.find(type);
    return found == map.end() ? R::None : found->second;
}

Engine::Ref<AIResourceCollector>
AIResourceCollector::Create(AIResourceCollectorType type, const Engine::Vector3& position,
                            const Engine::Quaternion& rotation, Engine::Transform* root,
                            const std::string& entityId, const std::string& houseId) {
    // The result is empty when there is no factory or the factory makes no worker, so callers have
    // to test it.
    auto factory = AIResourceCollectorFactory::Instance();
    if (!factory) {
        return {};
    }
    auto worker = factory->Create(type, root);
    if (worker) {
        worker->Initialize(position, rotation, true, entityId, houseId);
    }
    return worker;
}

void AIResourceCollector::Initialize(const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation, bool spawned,
                                     const std::string& entityId, const std::string& houseId) {
    // Set before the base call, which takes the entity id: should the id change there,
    // OnEntityIdChanged picks the values by _houseId.
    _houseId = houseId;
    AICharacter::Initialize(position, rotation, spawned, entityId);
}

void AIResourceCollector::ResetEntityId() {
    // The saved storage is filed under the current entity id, so it has to go before the reset;
    // afterwards EntityIdText would no longer name it.
    if (auto save = CurrentSaveArea<ResourceStorageArea>()) {
        save->RemoveStorage(EntityIdText());
    }
    if (const auto& id = GetEntityId()) {
        id->ResetId();
    }
}

ResourceStorage* AIResourceCollector::CollectorResourceStorage() const {
    return _collector ? _collector->GetResourceStorage().Get() : nullptr;
}

std::string AIResourceCollector::Id() const {
    return _collector ? _collector->Id() : std::string();
}

std::string AIResourceCollector::EntityIdText() const {
    const auto& id = GetEntityId();
    return id ? id->Id() : std::string();
}

void AIResourceCollector::SetFisherState(bool value) {
    // Repeated calls with the same value stop here, so the animation is not started again.
    if (_fisherState == value) {
        return;
    }
    _fisherState = value;
    if (_swimVfx) {
        _swimVfx->SetActive(value);
    }
    if (_collector && _collector->Animator()) {
        _collector->Animator()->DoCharacterAction(value ? CharacterAction::Swimming
                                                        : CharacterAction::Walking);
    }
}

void AIResourceCollector::OnEnable() {
    const auto& id = GetEntityId();
    // A worker without an id component binds its values at once. One whose id is not valid yet
    // waits for the change, and _idSubscribed keeps a second enable from subscribing again.
    if (!id || id->IsValid()) {
        ReinitializeValues();
    } else if (!_idSubscribed) {
        _idChanged = id->IdChanged.Subscribe(this, &AIResourceCollector::OnEntityIdChanged);
        _idSubscribed = true;
    }
    if (_collector) {
        // Sets the base power; the gameplay value comes in separately as a multiplier, through the
        // subscription in ReinitializeValues.
        _collector->SetPower(_upgradeType, 1);
    }
    AICharacter::OnEnable();
    _watchdogRoutine = StartRoutine(WatchdogRoutine());
}

void AIResourceCollector::OnDisable() {
    AICharacter::OnDisable();
    // The value callbacks capture this worker, so they are dropped here and bound again by the
    // next OnEnable.
    ReleaseValues();
    if (_idSubscribed) {
        _idChanged.Reset();
        _idSubscribed = false;
    }
}

void AIResourceCollector::OnEntityIdChanged(EntityId& id, const std::string&, const std::string&) {
    // A change to an invalid id keeps the subscription, so the worker goes on waiting; the first
    // valid id ends it.
    if (!id.IsValid()) {
        return;
    }
    _idChanged.Reset();
    _idSubscribed = false;
    ReinitializeValues();
}

// Binds the worker to the values that drive its power and bag size. It may run again on each
// enable, so old subscriptions are released before new ones are made. Unemployed workers bind
// nothing, and water workers get a fixed bag size from the settings and a well instead.
void AIResourceCollector::ReinitializeValues() {
    const AIResourceCollectorType type = Type();
    if (type == AIResourceCollectorType::UnemployedCollector) {
        return;
    }
    if (type == AIResourceCollectorType::WaterCollector) {
        if (auto* bag = CollectorResourceStorage()) {
            bag->SetResourceLimit(GameSettings::Get()
                                      .GetResourceCollectorSettingsSection()
                                      .WaterWorkerBackpackSize());
        }
        LinkWaterWell();
        return;
    }
    ReleaseValues();
    auto gameplay = GameplayData::Instance();
    if (!gameplay) {
        return;
    }
    // Workers without a house share the general values. The cases name exact kinds:
    // DynamicIronOreCollector, for one, falls to the default although it also gathers iron ore.
    if (_houseId.empty()) {
        switch (type) {
        case AIResourceCollectorType::IronOreCollector:
            _powerValue = &gameplay->IronWorkerPower();
            _capacityValue = &gameplay->IronWorkerBagCapacity();
            break;
        case AIResourceCollectorType::StoneCollector:
            _powerValue = &gameplay->StoneWorkerPower();
            _capacityValue = &gameplay->StoneWorkerBagCapacity();
            break;
        default:
            _powerValue = &gameplay->WorkerPower();
            _capacityValue = &gameplay->WorkerBagCapacity();
            break;
        }
    } else {
        // A worker of a house follows that house's own upgrades, whatever its kind.
        _powerValue = &gameplay->GetUpgradeValue(_houseId, UpgradeType::DedicatedWorkerPower);
        _capacityValue =
            &gameplay->GetUpgradeValue(_houseId, UpgradeType::DedicatedWorkerBagCapacity);
    }
    // The two raw pointers come from this object, so ReleaseValues clears them together with it.
    _gameplayData = gameplay;
    _powerSubscription = _powerValue->SubscribeOnChanged([this](float value) {
        if (_collector) {
            _collector->SetPowerMultiplier(value);
        }
    });
    _capacitySubscription =
        _capacityValue->SubscribeOnChanged([this](float value) { SetBagCapacity(value); });
}

void AIResourceCollector::ReleaseValues() {
    _powerSubscription.Reset();
    _capacitySubscription.Reset();
    _gameplayData = {};
    _powerValue = nullptr;
    _capacityValue = nullptr;
}

// Runs when the capacity value changes, so the bag may already hold more than the new limit
// allows.
void AIResourceCollector::SetBagCapacity(float value) {
    ResourceStorage* bag = CollectorResourceStorage();
    if (bag == nullptr) {
        return;
    }
    const int limit = CapacityLimit(value);
    bag->SetResourceLimit(limit);
    // Only the worker's own resource above the new limit goes; the rest of the bag stays.
    const int held = bag->GetResource(_resourceType);
    // With 12 held and a limit of 8, 4 are removed; with 5 held nothing happens. The test keeps
    // the removed amount above zero.
    if (held > limit) {
        bag->RemoveResource(_resourceType, held - limit);
    }
}

void AIResourceCollector::LinkWaterWell() {
    // The well belongs to the purchase that the worker's own purchase unlocks: the unlockable
    // above the worker, its receiver's unlockable, and the first well below that.
    auto* mine = AIResourceMine::FindLinkedWell(*SceneObject());
    if (mine == nullptr) {
        Runtime::Console::LogError("Water Worker " + SceneObject()->Name() + ":" + EntityIdText()
                                   + " has no linked water well");
        // Clearing the old link lets GetWaterWell fall back to the nearest mine that holds water.
        _linkedResourceMine = {};
        return;
    }
    _linkedResourceMine = Engine::Ref<AIResourceMine>::From(mine);
}

AIResourceMine* AIResourceCollector::GetWaterWell() {
    // A linked well is returned even when it is empty, so the worker keeps to its own well; only
    // the fallback search asks for water.
    if (_linkedResourceMine) {
        return _linkedResourceMine.Get();
    }
    return Helpers::GetNearestValid(
        Transform(), AIResourceMine::GetInstances(),
        [this](AIResourceMine* mine) { return mine->IsReady(ResourceType::Water, *this); });
}

Engine::Routine AIResourceCollector::BehaviourRoutine() {
    if (Type() == AIResourceCollectorType::UnemployedCollector) {
        co_return;
    }
    auto behaviour = AiCollectorBehaviour::ForType(Type());
    // The behaviour reaches its worker through this call, so it has to come before the routine
    // starts.
    behaviour->Initialize(*this);
    co_yield RunBehaviour(std::move(behaviour));
}

// The pointer is taken by value because a coroutine keeps its value parameters in its own frame; a
// reference could outlive the caller's pointer.
Engine::Routine AIResourceCollector::RunBehaviour(std::shared_ptr<AiCollectorBehaviour> behaviour) {
    // The routine holds the behaviour, so a restart that makes a new one never pulls it away
    // from under a running step.
    co_yield behaviour->BehaviourRoutine();
}

Engine::Routine AIResourceCollector::WatchdogRoutine() {
    while (true) {
        // The check runs once per StandStillRestartSeconds, so a restart comes between one and two
        // such periods after the worker stops. With a period of 10 s, one that stops 3 s after a
        // check has stood 7 s at the next and 17 s at the one after, which restarts it.
        if (_collector && _collector->StandTime() > StandStillRestartSeconds) {
            RestartBehaviourRoutine();
        }
        co_yield Engine::WaitForSeconds{StandStillRestartSeconds};
    }
}

void AIResourceCollectorSpawnPoint::OnEnable() {
    auto worker = AIResourceCollector::Create(_aiCharacterType, Transform().Position(),
                                              Transform().Rotation());
    // Only a worker that was really made is kept, for OnDisable to destroy.
    if (worker) {
        _activeCharacters.push_back(worker);
    }
}

void AIResourceCollectorSpawnPoint::OnDisable() {
    // The list is emptied before any worker is destroyed, so nothing that runs during Destroy
    // finds old entries in it. The clear is needed because a moved-from vector has no guaranteed
    // content.
    auto workers = std::move(_activeCharacters);
    _activeCharacters.clear();
    for (const auto& worker : workers) {
        // A worker may have gone before its spawn point; its handle is then empty and is skipped.
        if (worker) {
            worker->Destroy();
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(AIResourceCollector)
RUNTIME_RECORD_CONVERSIONS(AIResourceCollectorFactory)
RUNTIME_RECORD_CONVERSIONS(AIResourceCollectorSpawnPoint)

void RegisterAiResourceCollectorComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<AIResourceCollector>();
    // The settlement workers' looks: their own, and the clothes their skin changer gives them on
    // the first island.
    Engine::RegisterBuiltInMaterials({"Worker_Default", "Worker_Islander"});
}

void RegisterAiResourceCollectorFactoryComponentTypes() {
    using Engine::ComponentTypes;
    // The factory and the spawn point register apart from the worker, so both functions have to be
    // called to have all three types.
    ComponentTypes::Register<AIResourceCollectorFactory>();
    ComponentTypes::Register<AIResourceCollectorSpawnPoint>();
}

}  // namespace Game
