#include "production/animals/resource_processing_farm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "production/animals/farms.h"
#include "production/resource_pickups.h"
#include "save/game_save_data.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "world/helpers.h"

namespace Game {

// --- AIResourceProcessingFarmAnimal

Engine::Ref<AIResourceProcessingFarmAnimal>
AIResourceProcessingFarmAnimal::Create(ResourceProcessingFarm& farm) {
    const Engine::Ref<AIAnimalFactory>& factory = AIAnimalFactory::Instance();
    const ResourceProcessingFarmDescriptor* descriptor = farm.Descriptor();
    if (!factory || descriptor == nullptr) {
        return {};
    }
    const Engine::Ref<AIBaseAnimal> product = factory->Create(descriptor->Type());
    auto animal = Engine::Ref<AIResourceProcessingFarmAnimal>(
        std::dynamic_pointer_cast<AIResourceProcessingFarmAnimal>(product.Shared()));
    if (!animal) {
        if (product) {
            product->Destroy();
        }
        return {};
    }
    animal->Initialize(farm);
    return animal;
}

void AIResourceProcessingFarmAnimal::Initialize(ResourceProcessingFarm& farm) {
    _farm = Engine::Ref<ResourceProcessingFarm>::From(&farm);
    AICharacter::Initialize(farm.AnimalSpawnPoint(), Engine::Quaternion::Identity(), true);
    _isWorking = true;
    _isScared = false;
    const GameSettings::AnimalDescriptor* descriptor = Descriptor();
    if (WarningTrigger() && descriptor != nullptr) {
        WarningTrigger()->SetRadius(descriptor->ThreatRadius());
    }
}

void AIResourceProcessingFarmAnimal::OnDisable() {
    DestroyHealthBar();
    AIBaseAnimal::OnDisable();
}

void AIResourceProcessingFarmAnimal::OnDestroy() {
    _farm = {};
    _healthBar = {};
}

void AIResourceProcessingFarmAnimal::CreateHealthbar() {
    if (_healthBar) {
        return;
    }
    _healthBar = BaseHealthBar::Create(HealthBarType::AnimalBlue, SceneObject(), {}, "");
    if (_healthBar) {
        _healthBar->SetValue(0);
    }
}

void AIResourceProcessingFarmAnimal::UpdateProgress(float value) {
    if (_healthBar) {
        _healthBar->SetValue(value);
    }
}

void AIResourceProcessingFarmAnimal::DestroyHealthBar() {
    if (_healthBar) {
        _healthBar->Destroy();
    }
    _healthBar = {};
}

Engine::Vector3 AIResourceProcessingFarmAnimal::LimitMoveTarget(const Engine::Vector3& target) {
    return _farm ? _farm->Bounds().ClosestPoint(target) : target;
}

Engine::Routine AIResourceProcessingFarmAnimal::BehaviourRoutine() {
    co_yield nullptr;
    while (true) {
        _isScared = false;
        if (_isWorking) {
            // Also when the idle ended because work stopped: a second of running, then home.
            co_yield Conditional(
                *this, [this] { return !HasVisibleEnemies() && _isWorking; }, Idle());
            _isScared = true;
            co_yield RunAwayFromThreat();
            co_yield nullptr;
        } else {
            co_yield Conditional(
                *this, [this] { return !_isWorking; }, RunToInitialPoint());
            co_yield nullptr;
        }
    }
}

Engine::Routine AIResourceProcessingFarmAnimal::Idle() {
    const Engine::Bounds bounds = _farm ? _farm->Bounds() : Engine::Bounds{};
    if (Agent()) {
        Agent()->SetSpeed(WalkingSpeed());
    }
    while (true) {
        co_yield MoveTo(AnimalFarmManager::GetRandomInBounds(bounds));
        co_yield Engine::WaitForSeconds{Engine::Random::Range(3.0f, 5.0f)};
    }
}

Engine::Routine AIResourceProcessingFarmAnimal::RunToInitialPoint() {
    ResetPath();
    if (Agent()) {
        Agent()->SetSpeed(RuningSpeed());
    }
    co_yield MoveTo(InitialPosition());
    Destroy();
}

// --- ResourceProcessingFarm

std::string ResourceProcessingFarm::Id() const {
    return _incomeStorage ? _incomeStorage->Id() : std::string();
}

const ResourceProcessingFarmDescriptor* ResourceProcessingFarm::Descriptor() const {
    return GameSettings::Get()
        .GetResourceFactoryAndMineSettings()
        .GetResourceProcessingFarmDescriptor(_type);
}

ResourceProcessingFarmContainer* ResourceProcessingFarm::Container() {
    const std::string id = Id();
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    if (id.empty() || !save) {
        return nullptr;
    }
    ResourceProcessingFarmContainer& container = save->GetRabbitHoleContainer(id);
    if (!_intervalSet) {
        const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
        container.SetInterval(descriptor != nullptr ? descriptor->ProductionCooldown() : 0);
        _intervalSet = true;
    }
    return &container;
}

Engine::Vector3 ResourceProcessingFarm::AnimalSpawnPoint() const {
    return _animalSpawnPoint ? _animalSpawnPoint->Transform().Position() : Transform().Position();
}

Engine::Bounds ResourceProcessingFarm::Bounds() const {
    return _boundsCollider ? _boundsCollider->Bounds() : Engine::Bounds{};
}

ResourceType ResourceProcessingFarm::GetSkipResource() const {
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->SkipMinuteCooldownPrice().Type()
                                 : ResourceType::None;
}

int ResourceProcessingFarm::GetSkipPrice() const {
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    const double perMinute =
        descriptor != nullptr ? descriptor->SkipMinuteCooldownPrice().Count() : 0;
    const double price = std::trunc(static_cast<double>(_cooldownTime) / 60.0 * perMinute);
    return static_cast<int>(std::clamp(price, 1.0, 2147483647.0));
}

int ResourceProcessingFarm::Portion() const {
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->InputSet().Count() : 0;
}

void ResourceProcessingFarm::SetTrigger(std::string_view name) {
    if (_animator) {
        _animator->SetTrigger(name);
    }
}

void ResourceProcessingFarm::OnEnable() {
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    if (_incomeStorage && descriptor != nullptr) {
        _incomeStorage->SetResourceLimit(descriptor->ResourceLimit());
    }
    if (save && _incomeStorage) {
        _subscribedStorage = _incomeStorage->Id();
        save->GetStorage(_subscribedStorage)
            .ResourceUpdated.Add(this, &ResourceProcessingFarm::OnIncomeChanged);
    }
    StopRoutines();
    StopWorking();
    _cooldownTime = 0;
    _progress = 0;
    if (ResourceProcessingFarmContainer* container = Container();
        container != nullptr && descriptor != nullptr) {
        // Output dropped earlier and not collected lies again inside the area.
        const int missing = container->ResourcesDropped() - _resourcesInLocation;
        if (missing > 0) {
            const Engine::Bounds bounds = Bounds();
            const float radius = std::min(bounds.extents.x, bounds.extents.z);
            const std::vector<Engine::Vector3> points =
                Helpers::DistributeInCircle(missing, radius, false);
            for (const Engine::Vector3& point : points) {
                Drop(1, bounds.center + point);
            }
        }
    }
    UpdateState();
}

void ResourceProcessingFarm::OnDisable() {
    if (!_subscribedStorage.empty()) {
        if (const std::shared_ptr<GameSaveData> save = GameSaveData::Instance()) {
            save->GetStorage(_subscribedStorage)
                .ResourceUpdated.Remove(this, &ResourceProcessingFarm::OnIncomeChanged);
        }
        _subscribedStorage.clear();
    }
}

void ResourceProcessingFarm::OnIncomeChanged(ResourceType type, int amount, int /*previous*/,
                                             const std::string& /*placement*/) {
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    if (descriptor == nullptr || type != descriptor->InputSet().Type() || amount < Portion()) {
        return;
    }
    if (!_workingRoutine.IsRunning() && !_cooldownRoutine.IsRunning()) {
        UpdateState();
    }
}

void ResourceProcessingFarm::UpdateState() {
    ResourceProcessingFarmContainer* container = Container();
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    if (container == nullptr || descriptor == nullptr) {
        return;
    }
    if (container->ResourcesToProduce() > 0) {
        StartWorking();
    } else if (Portion() > 0 && _incomeStorage
               && _incomeStorage->GetResource(descriptor->InputSet().Type()) >= Portion()) {
        if (!_cooldownRoutine.IsRunning()) {
            _cooldownRoutine = StartRoutine(CooldownRoutine());
        }
    } else {
        StopWorking();
    }
}

void ResourceProcessingFarm::StartWorking() {
    StopRoutine(_workingRoutine);
    SetTrigger("StartWorking");
    _workingRoutine = StartRoutine(WorkingRoutine());
}

void ResourceProcessingFarm::StopWorking() {
    if (_animal) {
        _animal->SetIsWorking(false);
        _animal->DestroyHealthBar();
    }
    SetTrigger("StopWorking");
}

void ResourceProcessingFarm::StopRoutines() {
    StopRoutine(_workingRoutine);
    StopRoutine(_cooldownRoutine);
}

Engine::Routine ResourceProcessingFarm::CooldownRoutine() {
    ResourceProcessingFarmContainer* container = Container();
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    if (container == nullptr || descriptor == nullptr) {
        co_return;
    }
    const double cooldown = container->Interval();
    while (container->Timer() < cooldown) {
        _cooldownTime = static_cast<float>(cooldown - container->Timer());
        co_yield nullptr;
        container = Container();
    }
    _cooldownTime = 0;
    container->SetResourcesToProduce(descriptor->OutputSet().Count());
    _incomeStorage->RemoveResource(descriptor->InputSet().Type(), Portion());
    StartWorking();
    IterationStarted.Raise();
}

Engine::Routine ResourceProcessingFarm::WorkingRoutine() {
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    if (descriptor == nullptr) {
        co_return;
    }
    co_yield Engine::WaitForSeconds{_startAnimationTime};
    if (!_animal || !_animal->SceneObject()->ActiveInHierarchy()) {
        _animal = AIResourceProcessingFarmAnimal::Create(*this);
    }
    if (_animal) {
        _animal->SetIsWorking(true);
    }
    co_yield Engine::WaitForSeconds{descriptor->StartProductionDelay()};
    if (_animal) {
        _animal->CreateHealthbar();
    }
    const int output = descriptor->OutputSet().Count();
    const float period = descriptor->ProductionPeriod();
    while (Container() != nullptr && Container()->ResourcesToProduce() > 0) {
        const int produced = output - Container()->ResourcesToProduce();
        float t = 0;
        while (t < 1) {
            if (_animal && _animal->IsScared()) {
                // A period that is not positive produces at once.
                t = period > 0 ? t + Engine::Time::DeltaTime() / period : 1;
            }
            _progress = output > 0 ? std::min(1.0f, (produced + std::min(t, 1.0f)) / output) : 1;
            if (_animal) {
                _animal->UpdateProgress(_progress);
            }
            if (t < 1) {
                co_yield nullptr;
            }
        }
        ResourceProcessingFarmContainer* container = Container();
        container->SetResourcesToProduce(container->ResourcesToProduce() - 1);
        container->SetResourcesDropped(container->ResourcesDropped() + 1);
        Drop(1, _animal ? _animal->Transform().Position() : Transform().Position());
    }
    if (ResourceProcessingFarmContainer* container = Container()) {
        container->UpdateLastIterationTime(0);  // the cooldown starts now
    }
    _progress = 0;
    StopWorking();
    UpdateState();
}

void ResourceProcessingFarm::Drop(int count, const Engine::Vector3& position) {
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    if (descriptor == nullptr) {
        return;
    }
    _resourcesInLocation += count;
    const Engine::Ref<ResourceProcessingFarm> self =
        Engine::Ref<ResourceProcessingFarm>::From(this);
    for (const Engine::Ref<IResource>& pickup :
         ResourcePickups::Current().CreateSet(descriptor->OutputSet().Type(), position, count,
                                              ResourceBehaviourType::DontDestroy, _placement)) {
        if (!pickup) {
            continue;
        }
        pickup->Collected.Add([self](IBaseResource& collected, ResourceCollector&) {
            const auto* resource = dynamic_cast<const IResource*>(&collected);
            if (!self || resource == nullptr) {
                return;
            }
            self->_resourcesInLocation -= resource->Amount();
            if (ResourceProcessingFarmContainer* container = self->Container()) {
                container->SetResourcesDropped(
                    std::max(0, container->ResourcesDropped() - resource->Amount()));
            }
        });
    }
}

}  // namespace Game
