/*
 * Runs a farm that waits out a cooldown, takes a portion of feed from its storage and turns it
 * into dropped pickups while its animal is being chased. UpdateState picks work, cooldown or rest
 * from the saved counts and the storage, and finished work leads back to it. The farm steers the
 * animal through its working flag and reads its scared flag to advance production. The saved
 * container keeps what is owed and what was dropped, while _resourcesInLocation counts only the
 * pickups this farm object has put out. The zone at the end sizes and shows the hero's ring.
 */
#include "production/animals/resource_processing_farm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "extensions/core/time_span_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/time_span.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "production/animals/animal_services.h"
#include "production/animals/animals_component_types.h"
#include "production/animals/farms.h"
#include "production/resource_pickups.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "world/helpers.h"
#include "world/location.h"

namespace Game {

namespace {

constexpr float kFadeSeconds = 0.2f;

// The next look of a working animal, shared by all of them.
int& SkinIndex() {
    static int index = 0;
    return index;
}

}  // namespace

RUNTIME_PROCESS_RESET(Game, [] { SkinIndex() = 0; });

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
        // The factory did make an animal, but not of this class. It is destroyed here because the
        // caller gets an empty reference and could not do it.
        if (product) {
            product->Destroy();
        }
        return {};
    }
    animal->Initialize(farm);
    return animal;
}

// Serves new and reused animals alike. One that was sent home still has _isWorking cleared, so
// without setting the flags anew it would run home again at once.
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

int AIResourceProcessingFarmAnimal::NextSkinIndex() {
    return SkinIndex();
}

// Takes a look on each enabling, so a reused animal may change its look too. With three looks,
// successive animals get 0, 1, 2 and then 0 again; an animal without looks leaves the shared
// counter alone.
void AIResourceProcessingFarmAnimal::OnEnable() {
    AIBaseAnimal::OnEnable();
    if (_skins.empty()) {
        return;
    }
    int& index = SkinIndex();
    if (index < 0 || index >= static_cast<int>(_skins.size())) {
        index = 0;  // a later animal with fewer looks than the one before
    }
    if (_renderer) {
        _renderer->SetSharedMesh(_skins[index]);
    }
    index = (index + 1) % static_cast<int>(_skins.size());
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

// Keeps a move target within the farm's box: if the box spans x from -5 to 5, a target at x 9
// becomes 5. Without a farm the target is left as it is.
Engine::Vector3 AIResourceProcessingFarmAnimal::LimitMoveTarget(const Engine::Vector3& target) {
    return _farm ? _farm->Bounds().ClosestPoint(target) : target;
}

// Loops between roaming, fleeing and going home. _isWorking is checked again on each turn and by
// both conditions, so the farm can send the animal home, or call it back on the way, just by
// setting the flag. _isScared is raised when Idle is cut off and cleared when the next turn
// begins, and the farm's progress advances only in that span.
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
            // A frame's wait in each turn keeps routines that end at once from spinning this loop
            // forever.
            co_yield nullptr;
        } else {
            co_yield Conditional(
                *this, [this] { return !_isWorking; }, RunToInitialPoint());
            co_yield nullptr;
        }
    }
}

// Does not end by itself; the condition in BehaviourRoutine cuts it off. The walking speed is set
// at each start because the agent may still have the speed of a flight.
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

// Destroy is reached only after the whole run. If work resumes first, the condition in
// BehaviourRoutine stops this routine and the same animal goes back to roaming.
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
    const std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>();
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

// Parts of a minute count, and the result is truncated: 90 s at 3 a minute gives 4.5 and costs 4,
// while 10 s gives 0.5, truncated to 0 and raised to 1. The upper bound keeps the cast to int in
// range. The answer is 1 outside a cooldown too, so it does not tell whether there is anything to
// skip.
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

// Brings widgets, routines and animal to rest before UpdateState decides afresh, since the farm
// may be enabled again after it was stopped halfway through an iteration.
void ResourceProcessingFarm::OnEnable() {
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (_incomeStorage && descriptor != nullptr) {
        _incomeStorage->SetResourceLimit(descriptor->ResourceLimit());
    }
    if (save && _incomeStorage) {
        _subscribedStorage = _incomeStorage->Id();
        _incomeChanged =
            save->GetStorage(_subscribedStorage)
                .ResourceUpdated.Subscribe(this, &ResourceProcessingFarm::OnIncomeChanged);
    }
    ShowProgressBar(false);
    ShowCooldown(false);
    StopRoutines();
    StopWorking();
    _progress = 0;
    if (ResourceProcessingFarmContainer* container = Container();
        container != nullptr && descriptor != nullptr) {
        // Output dropped earlier and not collected lies again inside the area.
        const int missing = container->ResourcesDropped() - _resourcesInLocation;
        // With 5 saved as dropped and 2 still lying here, 3 are dropped again; a newly loaded farm
        // has none lying and drops all 5. Drop does not touch the saved count, so they are not
        // counted twice.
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
    if (_inResourceIndicator && descriptor != nullptr) {
        _inResourceIndicator->Init(descriptor->InputSet().Type(), Portion());
    }
}

void ResourceProcessingFarm::OnDisable() {
    // The routines stop with the farm: the skip button lets go of the timer with them.
    ShowCooldown(false);
    if (!_subscribedStorage.empty()) {
        _incomeChanged.Reset();
        _subscribedStorage.clear();
    }
}

// Wakes a resting farm once its feed reaches a portion. While either routine runs the change can
// be ignored: the cooldown leads on to work, and work ends in UpdateState, which reads the storage
// itself.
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
    // Output still owed comes first because its feed has already been taken. This is also how an
    // iteration cut short by a reload goes on.
    if (container->ResourcesToProduce() > 0) {
        StartWorking();
    } else if (Portion() > 0 && _incomeStorage
               && _incomeStorage->GetResource(descriptor->InputSet().Type()) >= Portion()) {
        // A cooldown that is already over needs no case of its own: the routine then skips its
        // wait and takes the feed.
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

// Clears the flag and leaves the way home to the animal's own routine. The reference stays in
// _animal, where WorkingRoutine may find the animal still out and use it again.
void ResourceProcessingFarm::StopWorking() {
    if (_animal) {
        _animal->SetIsWorking(false);
        _animal->DestroyHealthBar();
    }
    SetTrigger("StopWorking");
}

void ResourceProcessingFarm::ShowProgressBar(bool shown) {
    _progressBarShown = shown;
    if (!_progressBar) {
        return;
    }
    // Ends a fade still under way, which would otherwise pull the alpha in the other direction.
    Engine::Tweens::KillTarget(_progressBar.Get());
    Engine::Tweens::Property<&Loomwork::UI::SimpleProgressBar::Alpha,
                             &Loomwork::UI::SimpleProgressBar::SetAlpha>(
        _progressBar, *_progressBar, shown ? 1.0f : 0.0f, kFadeSeconds);
}

// The cooldown calls this on each frame, so showing acts only the first time and the skip handler
// is set up once. Hiding always clears _cooldownTime, which makes IsSkipTimeAvailable false, but
// it releases the handler only if the cooldown was shown.
void ResourceProcessingFarm::ShowCooldown(bool shown) {
    if (shown) {
        if (_cooldownShown) {
            return;
        }
        _cooldownShown = true;
        if (_cooldownTimer) {
            _cooldownTimer->ShowTimer();
        }
        if (ResourceProcessingFarmContainer* container = Container();
            container && _skipButtonHandler) {
            AnimalServices::Current().InitializeSkipHandler(*_skipButtonHandler, *container);
        }
        return;
    }
    if (_cooldownShown && _skipButtonHandler) {
        AnimalServices::Current().ReleaseSkipHandler(*_skipButtonHandler);
    }
    _cooldownShown = false;
    if (_cooldownTimer) {
        _cooldownTimer->HideTimer();
    }
    _cooldownTime = 0;
}

// The timer is the time already passed: at 30 of 120 s the dial stands at 0.25 and the text shows
// the 90 s left. A cooldown of 0 gives a full dial instead of a division by zero.
void ResourceProcessingFarm::UpdateCooldown(double timer, double cooldown) {
    _cooldownTime = static_cast<float>(cooldown - timer);
    if (_cooldownTimer) {
        _cooldownTimer->SetProgress(cooldown > 0 ? static_cast<float>(timer / cooldown) : 1.0f);
    }
    if (_cooldownTimerText) {
        _cooldownTimerText->SetText(Tarn::Extensions::TimeSpanExtensions::ToHHMMSS(
            Runtime::TimeSpan::FromSeconds(cooldown - timer)));
    }
}

void ResourceProcessingFarm::StopRoutines() {
    StopRoutine(_workingRoutine);
    StopRoutine(_cooldownRoutine);
}

// Waits until the saved timer reaches the interval, then exchanges a portion of feed for owed
// output. The timer is read again on each frame, so a change made to it from outside takes effect
// during the wait.
Engine::Routine ResourceProcessingFarm::CooldownRoutine() {
    ResourceProcessingFarmContainer* container = Container();
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    if (container == nullptr || descriptor == nullptr) {
        co_return;
    }
    const double cooldown = container->Interval();
    while (container->Timer() < cooldown) {
        ShowCooldown(true);
        UpdateCooldown(container->Timer(), cooldown);
        co_yield nullptr;
        container = Container();
        if (container == nullptr) {
            ShowCooldown(false);  // the save went away
            co_return;
        }
    }
    ShowCooldown(false);
    // The owed output is set before the feed is taken, so an income change raised by the removal
    // finds an iteration under way and not a farm ready for another cooldown.
    container->SetResourcesToProduce(descriptor->OutputSet().Count());
    _incomeStorage->RemoveResource(descriptor->InputSet().Type(), Portion());
    StartWorking();
    IterationStarted.Raise();
}

// Carries out an iteration or the rest of one. The count left comes from the save, so a portion of
// 4 with 3 to go resumes at the second unit. Progress within a unit is not saved and starts again
// from 0.
Engine::Routine ResourceProcessingFarm::WorkingRoutine() {
    const ResourceProcessingFarmDescriptor* descriptor = Descriptor();
    if (descriptor == nullptr) {
        co_return;
    }
    co_yield Engine::WaitForSeconds{_startAnimationTime};
    // An animal still on its way home is active and gets called back; one that is already home is
    // inactive, so the factory is asked for another.
    if (!_animal || !_animal->SceneObject()->ActiveInHierarchy()) {
        _animal = AIResourceProcessingFarmAnimal::Create(*this);
    }
    if (_animal) {
        _animal->SetIsWorking(true);
    }
    co_yield Engine::WaitForSeconds{descriptor->StartProductionDelay()};
    ShowProgressBar(true);
    if (_progressBar) {
        _progressBar->SetValue(_progress);
    }
    if (_animal) {
        _animal->CreateHealthbar();
    }
    const int output = descriptor->OutputSet().Count();
    const float period = descriptor->ProductionPeriod();
    while (Container() != nullptr && Container()->ResourcesToProduce() > 0) {
        const int produced = output - Container()->ResourcesToProduce();
        float t = 0;
        while (t < 1) {
            // Time counts only while the animal is scared. Between chases t keeps its value, so
            // several short ones add up to a unit; without an animal it stands still.
            if (_animal && _animal->IsScared()) {
                // A period that is not positive produces at once.
                t = period > 0 ? t + Engine::Time::DeltaTime() / period : 1;
            }
            // With an output of 4, 1 unit done and t at 0.5, the progress is (1 + 0.5) / 4 =
            // 0.375.
            _progress = output > 0 ? std::min(1.0f, (produced + std::min(t, 1.0f)) / output) : 1;
            if (_progressBar) {
                _progressBar->SetValue(_progress);
            }
            if (_animal) {
                _animal->UpdateProgress(_progress);
            }
            // A full unit does not wait for the next frame, so with a period of 0 a scared animal
            // yields all the remaining units in one frame.
            if (t < 1) {
                co_yield nullptr;
            }
        }
        ResourceProcessingFarmContainer* container = Container();
        // The unit moves from owed to dropped in the save here, because Drop itself raises only
        // _resourcesInLocation.
        container->SetResourcesToProduce(container->ResourcesToProduce() - 1);
        container->SetResourcesDropped(container->ResourcesDropped() + 1);
        Drop(1, _animal ? _animal->Transform().Position() : Transform().Position());
    }
    if (ResourceProcessingFarmContainer* container = Container()) {
        // Has to come before UpdateState, whose cooldown reads this timer and could otherwise take
        // the wait as already over.
        container->UpdateLastIterationTime(0);  // the cooldown starts now
    }
    _progress = 0;
    ShowProgressBar(false);
    StopWorking();
    UpdateState();
}

// Puts out pickups and counts them as lying here. Raising the saved count is left to the caller,
// as OnEnable drops units that are already in it; collecting a pickup lowers both counts.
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
        // The callback holds a reference, not a bare this, because a pickup can be collected after
        // the farm is gone; the check inside then leaves the counts alone.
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

// --- ResourceProcessingFarmAreal

void ResourceProcessingFarmAreal::Start() {
    if (!_farm) {
        return;
    }
    if (const GameSettings::AnimalDescriptor* descriptor =
            GameSettings::Get().GetAnimalDescriptor(_farm->Type())) {
        _radius = descriptor->ThreatRadius();
    }
}

namespace {

// The ring of the hero that came in: the one on its object, else the level's hero.
TriggerBound* HeroTriggerBound(PlayerCharacterTarget& player) {
    Engine::Ref<PlayerCharacter> hero = player.SceneObject()->GetComponent<PlayerCharacter>();
    if (!hero) {
        const Engine::Ref<Location>& location = Location::Instance();
        hero = location ? location->PlayerCharacter().As<PlayerCharacter>()
                        : Engine::Ref<PlayerCharacter>();
    }
    // Null when there is no hero or the hero has no ring; both callers then leave it at the base
    // class's handling.
    return hero && hero->CustomTriggerBound() ? hero->CustomTriggerBound().Get() : nullptr;
}

}  // namespace

void ResourceProcessingFarmAreal::OnBeginInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnBeginInteraction(player);
    if (TriggerBound* bound = HeroTriggerBound(player)) {
        bound->SetActive(true);
        // The ring belongs to the hero and not to this zone, so its radius is set on each entry.
        // Leaving only hides it.
        bound->SetRadius(_radius);
    }
}

void ResourceProcessingFarmAreal::OnEndInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnEndInteraction(player);
    if (TriggerBound* bound = HeroTriggerBound(player)) {
        bound->SetActive(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(AIResourceProcessingFarmAnimal)
RUNTIME_RECORD_CONVERSIONS(ResourceProcessingFarm)
RUNTIME_RECORD_CONVERSIONS(ResourceProcessingFarmAreal)

void RegisterResourceProcessingFarmComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<AIResourceProcessingFarmAnimal>();
    ComponentTypes::Register<ResourceProcessingFarm>();
    ComponentTypes::Register<ResourceProcessingFarmAreal>();
}

}  // namespace Game
