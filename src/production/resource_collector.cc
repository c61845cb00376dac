/*
 * Lets a character gather resources in two ways. Loose pickups are queued by AddResourceToCollect,
 * each with its own CollectResource routine that waits until the pickup is ready, checks the
 * storage for room and credits the amount. Emitters are kept in a list filled by BeginCollect and
 * emptied by EndCollect, while one shared routine swings at them at the collector's interval and
 * ends once the list is empty. Both run as routines of the component, so disabling it drops both
 * lists, and OnEnable prepares a fresh start. Power, level and boost tables feed GetDamage.
 */
#include "production/resource_collector.h"

#include <algorithm>
#include <limits>

#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "player/character_animator.h"
#include "player/character_tool.h"
#include "production/base_resource_emitter.h"
#include "production/collect_resource_indicator.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "production/resource_storage.h"
#include "settings/game_settings.h"
#include "settings/resource_emitter_settings.h"
#include "world/location.h"

namespace Game {

namespace {

const int kCollectInterval = Engine::Animator::StringToHash("CollectInterval");

const GameSettings::CommonResourceEmitterSettings& CommonSettings() {
    return GameSettings::Get().GetCommonResourceEmitterSettings();
}

bool CollectorInIntroScene() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->IntroScene();
}

// A placement of resources bought in the store or through a remote offer.
bool IsUnlimitedPlacement(const std::string& placement) {
    return placement.find(ResourceStorage::UnlimitResourcePlacementMask_IAPStore)
               != std::string::npos
           || placement.find(ResourceStorage::UnlimitResourcePlacementMask_IAPRemoteOffer)
                  != std::string::npos;
}

// Empty text counts as blank, since all_of holds for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

ResourceCollector::ResourceCollector() : _id(ResourceStorage::PlayerMask) {}

bool ResourceCollector::IsPlayer() const {
    return _id == ResourceStorage::PlayerMask || _id == ResourceStorage::BoatPlayerMask;
}

float ResourceCollector::MaxCollectorDistance() const {
    return CommonSettings().MaxCollectorDistance() + _additionalCollectorDistance;
}

float ResourceCollector::MinCollectorDistance() const {
    return CommonSettings().MinCollectorDistance();
}

float ResourceCollector::GoldenResourceChance() const {
    return CommonSettings().GoldenResourceChance();
}

// A boosted rod cuts a player's fishing time to a hundredth, so 10 seconds become 0.1.
float ResourceCollector::FishingTimeMultiply() const {
    return IsPlayer() && ProductionServices::Current().IsToolBoostActive(UpgradeType::FishingRod)
               ? 0.01f
               : 1.0f;
}

// None means that no upgrade is needed and gives 1; a type missing from the table gives 0, which
// makes GetDamage return 0 unless a boost applies.
int ResourceCollector::GetPower(UpgradeType upgradeType) const {
    if (upgradeType == UpgradeType::None) {
        return 1;
    }
    const auto found = _power.find(upgradeType);
    return found != _power.end() ? found->second : 0;
}

// Leaves level untouched when it returns false, so the caller's starting value stands.
bool ResourceCollector::TryGetPowerLevel(UpgradeType upgradeType, int& level) const {
    const auto found = _powerLevel.find(upgradeType);
    if (found == _powerLevel.end()) {
        return false;
    }
    level = found->second;
    return true;
}

float ResourceCollector::GetDamage(UpgradeType upgradeType) const {
    float boosted = 0;
    // A boost value replaces the whole calculation: neither power, level nor the multipliers are
    // applied to it.
    if (_boost && _boost->TryGetValue(upgradeType, boosted)) {
        return boosted;
    }
    int level = 0;
    (void)TryGetPowerLevel(upgradeType, level);
    // Clamped to 0..1, power works as a switch and the level sets the strength. Power 5 at level 3
    // with both multipliers at 1 gives 1 * 3 = 3; a missing level counts as 1.
    const float power = Engine::Mathf::Clamp(static_cast<float>(GetPower(upgradeType)), 0.0f, 1.0f);
    return _workerPowerMultiplier * _powerMultiplier * power
           * static_cast<float>(std::max(level, 1));
}

bool ResourceCollector::IsCollecting() const {
    return std::any_of(_activeEmitters.begin(), _activeEmitters.end(), [&](const auto& emitter) {
        return emitter && emitter->IsReady() && IsEmitterAvailable(*emitter);
    });
}

bool ResourceCollector::IsEmitterAvailable(BaseResourceEmitter& emitter) const {
    if (!_readyToCollect) {
        return false;
    }
    // An empty mask admits every type. With a mask set, an emitter that reports no type is
    // refused.
    if (!_resourceMask.empty()) {
        const std::optional<ResourceType> type = emitter.EmittedResourceType();
        if (!type || !InResourceMask(*type)) {
            return false;
        }
    }
    return emitter.IsAvailable(*this);
}

float ResourceCollector::GetActionTime(CharacterAction action) const {
    return _toolController ? _toolController->GetActionTime(action) : 0.0f;
}

ResourceStorage& ResourceCollector::GetTargetResourceStorage(ResourceType) const {
    return *_resourceStorage;
}

// The collector serves one receiver at a time. Another may take over once the current one is full
// or gone.
bool ResourceCollector::IsAvailable(const LimitedResourceReceiverBase& receiver) const {
    return !_currentLimitedResourceReceiver || _currentLimitedResourceReceiver.Get() == &receiver
           || _currentLimitedResourceReceiver->IsFull();
}

void ResourceCollector::Lock(LimitedResourceReceiverBase& receiver) {
    if (IsAvailable(receiver)) {
        _currentLimitedResourceReceiver = Engine::Ref<LimitedResourceReceiverBase>::From(&receiver);
    }
}

void ResourceCollector::Unlock(LimitedResourceReceiverBase& receiver) {
    if (IsAvailable(receiver)) {
        _currentLimitedResourceReceiver = nullptr;
    }
}

// Sets the worker's factor, which GetDamage multiplies with the separate _powerMultiplier.
// Listeners receive this factor, not the product.
void ResourceCollector::SetPowerMultiplier(float value) {
    _workerPowerMultiplier = value;
    OnPowerChanged.Raise(value);
}

void ResourceCollector::SetToolController(Engine::Ref<CharacterToolController> tools) {
    _toolController = std::move(tools);
    // A newly assigned controller has not been given the swing times of the current interval yet.
    SetSwingTimes(_interval);
}

void ResourceCollector::SetInterval(float seconds) {
    _interval = seconds;
    // The animator takes a rate, not a duration: 0.5 seconds become 2. The check also keeps zero
    // out of the division.
    if (_animator && seconds > 0) {
        _animator->SetFloat(kCollectInterval, 1 / seconds);
    }
    SetSwingTimes(seconds);
}

void ResourceCollector::SetSwingTimes(float interval) {
    // A negative multiplier would make negative swing times.
    if (!_toolController || interval < 0) {
        return;
    }
    // Scales the swings with the interval: 1 second gives 1, 0.45 gives 0.5, and 0 still leaves
    // about 0.09 rather than nothing.
    const float multiplier = (interval + 0.1f) / 1.1f;
    for (const CharacterAction action :
         {CharacterAction::UseAxe, CharacterAction::UsePickaxe, CharacterAction::UsePipeWrench}) {
        _toolController->SetToolActionTimeMultiplier(action, multiplier);
    }
}

void ResourceCollector::BeginCollect(BaseResourceEmitter& emitter) {
    const auto found = std::find_if(_activeEmitters.begin(), _activeEmitters.end(),
                                    [&](const auto& each) { return each.Get() == &emitter; });
    // The emitter must be listed before the routine starts, because the routine ends at once on an
    // empty list. Repeated calls add no second entry and start no second routine.
    if (found == _activeEmitters.end()) {
        _activeEmitters.push_back(Engine::Ref<BaseResourceEmitter>::From(&emitter));
    }
    _onCollectingStarted = true;
    if (!_collectResourceEmitterRoutine.IsRunning()) {
        _collectResourceEmitterRoutine = StartRoutine(CollectResourceEmitterRoutine());
    }
}

// Does not stop the routine. A swing under way runs out its wait, and the routine ends itself when
// it next finds the list empty.
void ResourceCollector::EndCollect(BaseResourceEmitter& emitter) {
    std::erase_if(_activeEmitters, [&](const auto& each) { return each.Get() == &emitter; });
}

void ResourceCollector::ForceCollectResource(IBaseResource& pickup, bool ignoreRules) {
    // Without ignoreRules this works just for collectors with _notWasteResources set, which
    // OnBeginInteraction passes over. Even a forced pickup is dropped by AddResourceToCollect if
    // it is queued already or the collector is inactive.
    if (ignoreRules || (_notWasteResources && IsValidTarget(pickup))) {
        AddResourceToCollect(pickup);
    }
}

void ResourceCollector::DoCollectAction(CharacterAction action) {
    if (!_readyToCollect) {
        return;
    }
    CollectActionStarted.Raise();
    if (_animator) {
        _animator->DoCharacterAction(action);
    }
}

void ResourceCollector::SelectTool(CharacterAction action) {
    if (_toolController) {
        _toolController->SelectTool(action);
    }
}

void ResourceCollector::StartAnimation(CharacterAction action, std::function<void()> onAction) {
    SelectTool(action);
    // The earlier animation loop has no end of its own; left running, it would go on calling its
    // own onAction beside the new one.
    StopAnimation();
    _stopCollectAnimation = StartRoutine(ActionAnimationRoutine(action, std::move(onAction)));
}

void ResourceCollector::StopAnimation() {
    if (_stopCollectAnimation.IsRunning()) {
        StopRoutine(_stopCollectAnimation);
    }
}

void ResourceCollector::OnEnterToBoat() {
    // Raised first, so that listeners run before deactivation clears the emitters and the queue.
    EnterTheBoat.Raise();
    SceneObject()->SetActive(false);
}

void ResourceCollector::OnExitFromBoat(const Engine::Vector3& position) {
    // The position is set before activation because OnEnable records it as the starting point for
    // the standing check.
    Transform().SetPosition(position);
    SceneObject()->SetActive(true);
}

Engine::Transform& ResourceCollector::GetPose(ResourceType) {
    return Transform();
}

bool ResourceCollector::IsValidTarget(IBaseResource& pickup) {
    if (pickup.WasCollected() || !pickup.CanCollect(_id)) {
        return false;
    }
    if (!_resourceMask.empty()) {
        const auto* resource = dynamic_cast<const IResource*>(&pickup);
        return resource != nullptr && InResourceMask(resource->Type());
    }
    return true;
}

void ResourceCollector::OnBeginInteraction(IBaseResource& pickup) {
    if (!_notWasteResources && pickup.CanCollect(_id)) {
        AddResourceToCollect(pickup);
    }
}

void ResourceCollector::OnEndInteraction(IBaseResource& pickup) {
    // A pickup that must not be wasted stays queued after contact ends, and its routine still
    // collects it.
    if (!_notWasteResources && !pickup.DontWaste(*this)) {
        RemoveResourceToCollect(pickup);
    }
}

void ResourceCollector::OnEnable() {
    const Engine::Ref<Location>& location = Location::Instance();
    _isArena = location && location->IsArena();
    SetInterval(_interval);
    _collectResourceEmitterRoutine = {};
    _readyToCollect = true;
    _previousPosition = Transform().Position();
}

void ResourceCollector::OnDisable() {
    // The routines stopped with the collector; what they served is forgotten with them, and the
    // pickups waiting are told that nobody takes them.
    std::vector<QueuedPickup> queued;
    // The queue is emptied before the pickups are told, so one that calls back into the collector
    // cannot change the list being walked.
    queued.swap(_resourcesToCollect);
    for (const QueuedPickup& each : queued) {
        if (auto* resource = dynamic_cast<IResource*>(each.pickup.Get()); resource && each.pickup) {
            resource->InitiateCollect(*this, false);
        }
    }
    _activeEmitters.clear();
    BehaviourTriggerTarget::OnDisable();
}

void ResourceCollector::Update() {
    Engine::Vector3 position = Transform().Position();
    const Engine::Vector3 moved{position.x - _previousPosition.x, 0,
                                position.z - _previousPosition.z};
    // The reference point moves only when the limit is passed, so slow drift adds up. With a limit
    // of 0.1, steps of 0.04 count as standing twice; the third makes 0.12 and resets the time.
    // Height is ignored.
    if (moved.Magnitude() > _maxStandingDistance) {
        _previousPosition = position;
        _standTime = 0;
    } else {
        _standTime += Engine::Time::DeltaTime();
    }
}

bool ResourceCollector::InResourceMask(ResourceType type) const {
    return std::find(_resourceMask.begin(), _resourceMask.end(), type) != _resourceMask.end();
}

void ResourceCollector::AddResourceToCollect(IBaseResource& pickup) {
    if (!SceneObject()->ActiveInHierarchy() || FindQueued(pickup) != _resourcesToCollect.end()) {
        return;
    }
    if (auto* resource = dynamic_cast<IResource*>(&pickup)) {
        resource->InitiateCollect(*this, true);
    }
    auto handle = Engine::Ref<IBaseResource>::From(&pickup);
    _resourcesToCollect.push_back({handle, {}});
    // The routine's first step runs now; it never finishes in it, its wait is still to come.
    Engine::RoutineHandle routine = StartRoutine(CollectResource(handle));
    // Looked up again rather than kept as an iterator across StartRoutine, since a change to the
    // queue could invalidate it.
    if (auto queued = FindQueued(pickup); queued != _resourcesToCollect.end()) {
        queued->routine = routine;
    }
}

void ResourceCollector::RemoveResourceToCollect(IBaseResource& pickup) {
    ForgetPickup(pickup, true);
}

// Pass stopRoutine as false from within CollectResource, which is then the pickup's own running
// routine and finishes by itself. Pass true to cancel a wait, or the pickup would still be
// collected later. Does nothing if the pickup is not queued.
void ResourceCollector::ForgetPickup(IBaseResource& pickup, bool stopRoutine) {
    const auto queued = FindQueued(pickup);
    if (queued == _resourcesToCollect.end()) {
        return;
    }
    // Copied out first, because erasing invalidates the iterator.
    const Engine::RoutineHandle routine = queued->routine;
    _resourcesToCollect.erase(queued);
    if (stopRoutine && routine.IsRunning()) {
        StopRoutine(routine);
    }
    if (auto* resource = dynamic_cast<IResource*>(&pickup)) {
        resource->InitiateCollect(*this, false);
    }
}

std::vector<ResourceCollector::QueuedPickup>::iterator
ResourceCollector::FindQueued(const IBaseResource& pickup) {
    return std::find_if(_resourcesToCollect.begin(), _resourcesToCollect.end(),
                        [&](const QueuedPickup& each) { return each.pickup.Get() == &pickup; });
}

// Takes the handle by value so that it lives in the coroutine's frame across the wait, during
// which the pickup may disappear.
Engine::Routine ResourceCollector::CollectResource(Engine::Ref<IBaseResource> pickup) {
    // Made apart from the co_yield: this compiler mishandles lambdas made inside one.
    Engine::WaitUntil ready{[pickup] {
        // A vanished pickup also ends the wait; otherwise its routine and queue entry would stay
        // behind.
        return !pickup || pickup->IsReadyToCollect();
    }};
    co_yield std::move(ready);
    if (!pickup) {
        // ForgetPickup needs a reference to an existing pickup, so here the entry is removed by
        // comparing handles.
        std::erase_if(_resourcesToCollect,
                      [&](const QueuedPickup& each) { return each.pickup == pickup; });
        co_return;
    }
    auto* resource = dynamic_cast<IResource*>(pickup.Get());
    // A pickup that is no IResource has no type or amount to store, so it is just collected.
    if (resource == nullptr) {
        pickup->Collect(*this);
        ForgetPickup(*pickup, false);
        co_return;
    }
    // In the intro scene nothing is credited to the storage and no counter appears. For a
    // collector that is not a player, the pickup merely leaves the queue.
    if (CollectorInIntroScene()) {
        if (IsPlayer()) {
            resource->Collect(*this);
        }
        ForgetPickup(*pickup, false);
        co_return;
    }
    // Type, amount and placement are read before Collect runs, as collecting may change the
    // pickup.
    const ResourceType type = resource->Type();
    ResourceStorage& storage = GetTargetResourceStorage(type);
    const int amount = resource->Amount();
    const std::string placement = resource->Placement();
    const bool forced = (IsPlayer() && !IsBlank(placement) && IsUnlimitedPlacement(placement))
                        || resource->DontWaste(*this) || resource->IgnoreAvailablePlace();
    // It is all or nothing: with room for 3, an amount of 5 is refused whole, while an amount of 3
    // fits exactly. Forced pickups skip this check and pass the flag on to AddResource.
    if (!forced && storage.GetAvailablePlace(type) < amount) {
        if (IsPlayer()) {
            resource->CantCollect();
        }
        ForgetPickup(*pickup, false);
        co_return;
    }
    resource->Collect(*this);
    if (!resource->AlreadyCredited()) {
        (void)storage.AddResource(type, amount, placement, forced);
    }
    if (!_hideCollectCounter && amount >= 1 && !_isArena) {
        (void)CollectResourceCounter::Create(Transform(), amount);
    }
    ForgetPickup(*pickup, false);
}

Engine::Routine ResourceCollector::CollectResourceEmitterRoutine() {
    while (true) {
        if (_activeEmitters.empty()) {
            // Clears the handle so that the next BeginCollect starts a new routine.
            _collectResourceEmitterRoutine = {};
            co_return;
        }
        std::erase_if(_activeEmitters, [](const Engine::Ref<BaseResourceEmitter>& emitter) {
            return !emitter || !emitter->SceneObject()->ActiveInHierarchy();
        });
        CharacterAction action = CharacterAction::Empty;
        float interval = _interval;
        // If an available emitter asks to be the one active, it alone is hit. Otherwise each
        // available emitter is hit in the same swing, the latest added first.
        if (BaseResourceEmitter* nearest = NearestEmitter()) {
            CollectEmitter(action, interval, *nearest);
        } else {
            // A hit may change the list (an emitter that breaks lets the collector go).
            const std::vector<Engine::Ref<BaseResourceEmitter>> emitters = _activeEmitters;
            for (auto each = emitters.rbegin(); each != emitters.rend(); ++each) {
                if (*each && IsEmitterAvailable(**each)) {
                    CollectEmitter(action, interval, **each);
                }
            }
        }
        // Nothing was swung at, so try again next frame. Without this yield the loop would spin
        // without handing control back.
        if (action == CharacterAction::Empty) {
            co_yield nullptr;
            continue;
        }
        DoCollectAction(action);
        SelectTool(action);
        co_yield Engine::WaitForSeconds{interval};
        CollectActionCompleted.Raise();
        if (action == CharacterAction::UseShovel) {
            // The shovel stays in hand for one more second before it is put away.
            co_yield Engine::WaitForSeconds{1};
            SelectTool(CharacterAction::None);
        }
    }
}

// Nearest is measured by angle from the facing direction, not by distance: an emitter 10 degrees
// off wins over a closer one at 40. On a tie the earlier entry is kept. Returns null if no
// OneActive emitter is available.
BaseResourceEmitter* ResourceCollector::NearestEmitter() const {
    BaseResourceEmitter* nearest = nullptr;
    float nearestAngle = std::numeric_limits<float>::infinity();
    const Engine::Vector3 position = Transform().Position();
    const Engine::Vector3 forward = Transform().Forward();
    for (const Engine::Ref<BaseResourceEmitter>& emitter : _activeEmitters) {
        if (!emitter || !emitter->OneActive() || !IsEmitterAvailable(*emitter)) {
            continue;
        }
        const Engine::Vector3 toEmitter = emitter->Transform().Position() - position;
        const float angle = Engine::Vector3::Angle(forward, toEmitter);
        if (angle < nearestAngle) {
            nearestAngle = angle;
            nearest = emitter.Get();
        }
    }
    return nearest;
}

void ResourceCollector::CollectEmitter(CharacterAction& action, float& interval,
                                       BaseResourceEmitter& emitter) {
    // BeginCollect sets the flag, but the event waits for the first actual hit. Several calls
    // before that hit raise it once.
    if (_onCollectingStarted) {
        _onCollectingStarted = false;
        OnCollectingStarted.Raise();
    }
    const CharacterAction played = emitter.Collect(*this);
    // Empty does not overwrite an action set by another emitter in the same swing; among several
    // real actions the last one stands.
    if (played != CharacterAction::Empty) {
        action = played;
    }
    // The interval carries over from emitter to emitter: a base of 1 with multipliers 0.5 and 0.5
    // ends at 0.25. Once an emitter sets it to 0, later ones leave it there.
    interval = emitter.IgnoreInterval() ? 0 : interval * emitter.IntervalMultiplier();
    if (played != CharacterAction::Empty) {
        HeatTool(emitter, interval);
    }
}

void ResourceCollector::HeatTool(const BaseResourceEmitter& emitter, float interval) {
    const int emitterLevel = emitter.UpgradeLevel();
    CharacterTool* tool = _toolController ? _toolController->Selected() : nullptr;
    int toolLevel = 0;
    if (emitterLevel < 2 || tool == nullptr || !tool->UseOverheat()
        || !TryGetPowerLevel(emitter.GetUpgradeType(), toolLevel)) {
        return;
    }
    // Heat depends on how far the emitter outranks the tool. Level 5 against 2 is 3 above and adds
    // a full 1. Level 4 against 2 adds interval times OverheatingTime, so 0.5 * 0.2 = 0.1. A gap
    // of 1 or less adds nothing.
    const int above = emitterLevel - toolLevel;
    if (above >= 3) {
        tool->SetOverheating(tool->Overheating() + 1);
    } else if (above == 2) {
        tool->SetOverheating(tool->Overheating() + interval * tool->OverheatingTime());
    }
}

Engine::Routine ResourceCollector::ActionAnimationRoutine(CharacterAction action,
                                                          std::function<void()> onAction) {
    const float actionTime = GetActionTime(action);
    while (true) {
        DoCollectAction(action);
        co_yield Engine::WaitForSeconds{actionTime};
        onAction();
        // Waits out the rest of the cycle. With an action time of 0.3 and an interval of 1,
        // onAction runs at 0.3 and the next swing starts at 1.
        co_yield Engine::WaitForSeconds{_interval - actionTime};
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceCollector)

void RegisterResourceCollectorComponentTypes() {
    Engine::ComponentTypes::Register<ResourceCollector>();
}

}  // namespace Game
