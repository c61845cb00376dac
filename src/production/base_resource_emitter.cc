/*
 * Runs a resource object that is broken blow by blow, drops pickups and later grows back. Collect
 * lowers the health at once and starts a routine that, after the strike's delay, matches the parts
 * to that health, hands drops to the collector and plays effects. When the health is used up, the
 * end of the revival goes into the save and a second routine waits for it, so the wait outlasts
 * disabling. Both routines share the health, the part states and the busy flag, and OnEnable sets
 * an emitter up again from the save.
 */
#include "production/base_resource_emitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "hud/resource_revive_timer.h"
#include "platform/engine/random.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/string_utils.h"
#include "player/health_bar.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_services.h"
#include "production/resource_collector.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "world/gameplay_data.h"
#include "world/location.h"

namespace Game {

namespace {

// Without a current location the answer is false, so offers are not held back.
bool EmitterInIntroScene() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->IntroScene();
}

}  // namespace

// Parts.

void BaseResourceEmitter::Part::Activate(bool active) {
    if (!_object) {
        return;
    }
    Engine::Transform& transform = _object->Transform();
    if (active) {
        _object->SetActive(true);
        if (_scaledObjectActivation) {
            Engine::TransformTweens::Scale(transform, 1, kPartActivationTime)
                .SetEase(Engine::Ease::OutExpo);
        }
    } else {
        _object->SetActive(false);
        if (_scaledObjectActivation) {
            // The activation tween has to stop first, or it would go on scaling the hidden part
            // up; the zero scale is also where the next activation starts from.
            Engine::Tweens::KillTarget(&transform);
            transform.SetLocalScale(Engine::Vector3::Zero());
        }
    }
}

// The state changes even when the part has no object, so such a part still counts in the health
// steps and can still cause a drop.
void BaseResourceEmitter::Part::Break() {
    _state = PartState::Broken;
    Activate(false);
}

void BaseResourceEmitter::Part::Restore() {
    _state = PartState::Normal;
    Activate(true);
}

void BaseResourceEmitter::Part::DeInitialize() {
    if (_object) {
        Engine::Tweens::KillTarget(&_object->Transform());
    }
}

// The offset is added along the world's axes and does not turn with the emitter. Without an offset
// the object's own position is used, and without an object the root.
Engine::Vector3 BaseResourceEmitter::Part::GetPosition(const Engine::Vector3& root) const {
    if (_useOffset) {
        return root + _offset;
    }
    return _object ? _object->Transform().Position() : root;
}

Engine::Vector3 BaseResourceEmitter::Part::GetSpawnPosition(const Engine::Vector3& root) const {
    return _usePartSpawnPosition ? GetPosition(root) : root;
}

// Derived values.

const GameSettings::ResourceEmitterSettings& BaseResourceEmitter::ResourceEmitterSettings() const {
    // A local static, built at the first call, so the returned reference stays valid for callers
    // that keep it.
    static const GameSettings::ResourceEmitterSettings defaults =
        GameSettings::ResourceEmitterSettings::Create(ResourceType::Money);
    return defaults;
}

// Three parts of 10 give 30. This is also the value at which the save keeps no health entry, so
// changing the parts changes what a saved health means.
float BaseResourceEmitter::InitialHealth() const {
    return _partHealth * static_cast<float>(_parts.size());
}

// Unlike IsReady, this is also true while a blow is being shown or the object is growing back,
// which keeps a second blow from landing in that time.
bool BaseResourceEmitter::Busy() const {
    return _busy || Locked() || _health <= 0 || IsReviving();
}

bool BaseResourceEmitter::IsReady() const {
    return !Locked() && _health > 0 && !IsReviving();
}

bool BaseResourceEmitter::IsVisible() const {
    if (SceneObject()->ActiveInHierarchy()) {
        return true;
    }
    // An inactive emitter still counts as visible while the receiver that grows it is active.
    return _resourceReceiver && _resourceReceiver->IsGrowEmitter()
           && _resourceReceiver->SceneObject()->ActiveInHierarchy();
}

Engine::Transform& BaseResourceEmitter::GetCenterTransform() {
    return _centerTransform ? _centerTransform->Transform() : Transform();
}

Engine::Transform& BaseResourceEmitter::CameraTarget() {
    return _cameraTarget ? _cameraTarget->Transform() : Transform();
}

std::string BaseResourceEmitter::LevelName() const {
    return SceneObject()->Scene().Name();
}

// The key of the emitter's health, revival and no-revival entries in the save: level Cave with
// guid a7 gives Cave-a7. A new guid or a renamed level loses touch with the entries stored so far.
std::string BaseResourceEmitter::StaticObjectId() const {
    return LevelName() + "-" + _guid;
}

std::string BaseResourceEmitter::Placement() const {
    return _placement.empty() ? kDefaultPlacement : _placement;
}

float BaseResourceEmitter::ReviveTime() const {
    const GameSettings::ResourceEmitterSettings& settings = ResourceEmitterSettings();
    float bonus = 0;
    if (GameplayData* values = GameplayData::Instance().Get()) {
        bonus = values->GetGrowBonusValue(settings.ResourceType());
    }
    // A base time of 60 s with a bonus of 0.25 gives 45 s. The bonus is read on each call, so the
    // result can change while a revival is pending.
    return settings.ReviveTime() * (1 - bonus);
}

// Asked anew each time, because a battle zone forbids revival whatever the emitter's own flag
// says.
bool BaseResourceEmitter::DontRevive() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return _dontRevive || (location && location->BattleZone());
}

bool BaseResourceEmitter::HasTool(const ResourceCollector& collector) const {
    return collector.GetDamage(_upgradeType) > 0;
}

int BaseResourceEmitter::GetResourceCount(const ResourceCollector& collector) const {
    // At least one unit, even for a collector whose power is zero.
    return _disableCountMultiplier ? 1 : std::max(1, collector.GetPower(_upgradeType));
}

// Part 0 stands longest, so 0 means one drop at the very end. Both 1 and -1 drop at each part, and
// 3 with seven parts drops at parts 0, 3 and 6. Values below -1 drop nothing.
bool BaseResourceEmitter::DropsAtPart(int index) const {
    switch (_dropResourceEveryPart) {
    case 0:
        return index == 0;
    case -1:
    case 1:
        return true;
    default:
        return _dropResourceEveryPart > 1 && index % _dropResourceEveryPart == 0;
    }
}

void BaseResourceEmitter::SetDropResourceEveryPart(int value) {
    // The special values 0 and -1 cannot be chosen here; they are ignored like other values that
    // are not positive.
    if (value > 0) {
        _dropResourceEveryPart = value;
    }
}

// Awake reads the upgrade type and OnEnable the guid and the parts, so this belongs before both.
// The new parts are only stored here; OnEnable initialises them.
void BaseResourceEmitter::Configure(Setup setup) {
    _guid = std::move(setup.guid);
    _upgradeType = setup.upgradeType;
    _upgradeLevel = setup.upgradeLevel;
    _customCollectorAngle = setup.customCollectorAngle;
    _diagonalMiningAngle = setup.diagonalMiningAngle;
    _intervalMultiplier = setup.intervalMultiplier;
    _partHealth = setup.partHealth;
    _characterAction = setup.characterAction;
    _singleActivePart = setup.singleActivePart;
    _parts = std::move(setup.parts);
    _dropResourceEveryPart = setup.dropResourceEveryPart;
    _fakeEmitter = setup.fakeEmitter;
    _oneActive = setup.oneActive;
    _dontRevive = setup.dontRevive;
    _disableCountMultiplier = setup.disableCountMultiplier;
    _disableSelfRevive = setup.disableSelfRevive;
    _ignoreInterval = setup.ignoreInterval;
    _isOfferLootSkipped = setup.isOfferLootSkipped;
    _useHealthBar = setup.useHealthBar;
    _placement = std::move(setup.placement);
}

// Whether the emitter lies dormant is decided in OnEnable, so a receiver set on an enabled emitter
// does not change that until it is enabled again.
void BaseResourceEmitter::SetResourceReceiver(Engine::Ref<LimitedResourceReceiverBase> receiver,
                                              bool forceGrowOnEnableForPurchase,
                                              bool fullGrowOnPurchase) {
    _resourceReceiver = std::move(receiver);
    _forceGrowOnEnableForPurchase = forceGrowOnEnableForPurchase;
    _fullGrowOnPurchase = fullGrowOnPurchase;
}

// Life cycle.

void BaseResourceEmitter::Awake() {
    const std::string* mission = GameSettings::Get().GetToolHintMissionLock(_upgradeType);
    _hintMissionLock = mission != nullptr ? *mission : std::string();
}

// True for an emitter that is to grow only once its receiver has been paid in full and is not yet.
bool BaseResourceEmitter::IsDormant() const {
    const bool growOnPurchase =
        _forceGrowOnEnableForPurchase || GameSettings::Get().GrowOnEnableForPurchase();
    return growOnPurchase && _resourceReceiver && !_resourceReceiver->IsFull();
}

void BaseResourceEmitter::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    _rewindTimeFix = GameSettings::Get().RewindTimeFix();
    _dormant = IsDormant();
    // A dormant emitter leaves its parts, revival and collider untouched, and IsValid turns
    // collectors away until a later OnEnable finds the receiver full.
    if (_dormant) {
        return;
    }
    Initialize();
    EnableRevival();
    if (_randomOrientation) {
        const Engine::Vector2 circle = Engine::Random::InsideUnitCircle();
        const Engine::Vector3 direction{circle.x, 0, circle.y};
        // A zero vector has no direction to look along, so the old rotation is kept then.
        if (direction.SqrMagnitude() > 0) {
            Transform().SetRotation(Engine::Quaternion::LookRotation(direction.Normalized()));
        }
    }
    if (_collider) {
        // OnDisable switched the collider off. It comes back a frame later, when the state
        // restored above is in place.
        StartRoutine(EnableColliderNextFrame());
    }
}

Engine::Routine BaseResourceEmitter::EnableColliderNextFrame() {
    co_yield nullptr;
    // Checked again because the collider may have gone during the frame of waiting.
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

void BaseResourceEmitter::Initialize() {
    for (Part& part : _parts) {
        part.Initialize();
    }
}

void BaseResourceEmitter::EnableRevival() {
    if (DontRevive()) {
        // An emitter that was exhausted for good stays broken without a timer; any other starts
        // from its saved health.
        if (HasDontReviveStatus()) {
            BreakResource();
        } else if (Revive()) {
            Ready();
        }
        return;
    }
    const bool growOnPurchase =
        _forceGrowOnEnableForPurchase || GameSettings::Get().GrowOnEnableForPurchase();
    // A fresh purchase is treated as a revival: storing its end here makes the check below find
    // time left and start the emitter broken. The first grow time applies unless full growth is
    // asked for or that time is not positive.
    if (_resourceReceiver && _resourceReceiver->JustPurchased() && growOnPurchase) {
        float growTime = GameSettings::Get().FirstGrowTime();
        if (_fullGrowOnPurchase || growTime <= 0) {
            growTime = ReviveTime();
        }
        StoreReviveEnd(growTime);
    }
    float left = 0;
    if (TryGetTimeLeft(left)) {
        // Breaking comes first because StartRevive refuses an emitter at full health or with a
        // revival already running.
        BreakResource();
        StartRevive(nullptr);
    } else if (Revive()) {
        Ready();
    }
}

void BaseResourceEmitter::OnDisable() {
    ResourceCollectorTrigger::OnDisable();
    for (Part& part : _parts) {
        part.DeInitialize();
    }
    if (_collider) {
        _collider->SetEnabled(false);
    }
    // Only the routine ends here. The stored end time remains, so the next OnEnable carries on
    // with the time that is left.
    StopReviveRoutine();
    if (_healthBar) {
        _healthBar->Destroy();
        _healthBar = {};
    }
    ShowReviveTimer(false);
}

void BaseResourceEmitter::OnDestroy() {
    // The roots' tweens die with their objects; those of parts and roots kept elsewhere stop.
    for (Part& part : _parts) {
        part.DeInitialize();
    }
    if (_scaleRoot) {
        Engine::Tweens::KillTarget(&_scaleRoot->Transform());
    }
    if (_partsMotionRoot) {
        Engine::Tweens::KillTarget(&_partsMotionRoot->Transform());
    }
}

// Health and revival.

void BaseResourceEmitter::SetHealth(float value) {
    // The field keeps the raw value and may fall below zero, so the other methods test for zero or
    // less. A blow of 1000 on a health of 30 leaves -970 here and 0 in the save.
    _health = value;
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return;
    }
    const float initial = InitialHealth();
    if (value < initial) {
        // A boosted blow takes far more than is left: the save keeps a health the emitter can
        // have (a NaN is kept as 0).
        save->SetEmitterHealth(StaticObjectId(), std::max(0.0f, std::min(value, initial)));
    } else {
        // Full health is stored as no entry at all, which Revive reads back as the initial health.
        save->RemoveEmitterHealth(StaticObjectId());
    }
}

void BaseResourceEmitter::SetHeathAndUpdateView(float value) {
    SetHealth(value);
    // No callback for broken parts is passed, so restoring a saved health breaks parts without
    // drops or their effects.
    UpdateView(nullptr, 0, nullptr,
               [this](const Engine::Vector3&) { PlaceMotionRootBySparedParts(); });
}

// Lowers the root by one unit for each part whose object is inactive: two hidden parts put it at
// -2. It sets the place outright, without a tween.
void BaseResourceEmitter::PlaceMotionRootBySparedParts() {
    if (!_partsMotionRoot) {
        return;
    }
    float height = 0;
    for (const Part& part : _parts) {
        if (part.Object() && !part.Object()->ActiveSelf()) {
            height -= 1;
        }
    }
    _partsMotionRoot->Transform().SetLocalPosition({0, height, 0});
}

// Restores health and view and tells whether at least one whole part stands; callers go on to
// Ready only then. With parts of 10 and a total of 30, a saved 4 is too little and is replaced by
// 30, but a grow emitter keeps the 4 and the result is false.
bool BaseResourceEmitter::Revive() {
    ShowReviveTimer(false);
    if (_objectToShowIfCollected) {
        _objectToShowIfCollected->SetActive(false);
    }
    float health = InitialHealth();
    float saved = 0;
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (save && save->GetEmitterHealth(StaticObjectId(), saved)) {
        const bool growEmitter = _resourceReceiver && _resourceReceiver->IsGrowEmitter();
        if (saved >= _partHealth || growEmitter) {
            health = saved;
        }
    }
    SetHeathAndUpdateView(health);
    const bool standing = health >= _partHealth;
    SetObstacleActive(standing);
    return standing;
}

// Ends a revival: hits are accepted again, the root is back at full size, and the stored end time
// is dropped so that no revival is pending any more.
void BaseResourceEmitter::Ready() {
    StopReviveRoutine();
    _busy = false;
    if (_scaleRoot) {
        _scaleRoot->Transform().SetLocalScale(Engine::Vector3::One());
    }
    if (std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        save->RemoveEmitterTimingTrack(StaticObjectId());
    }
}

// Cuts the wait short. If no whole part stands afterwards, a running revival is left to go on.
void BaseResourceEmitter::ForceRevive() {
    if (Revive()) {
        Ready();
    }
}

// Breaks the parts directly, without the view routine, so nothing drops and no effect plays.
void BaseResourceEmitter::BreakResource() {
    StopReviveRoutine();
    SetHealth(0);
    SetObstacleActive(false);
    for (Part& part : _parts) {
        part.Break();
    }
}

void BaseResourceEmitter::StoreReviveEnd(float seconds) {
    if (std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        // An absolute UTC time rather than a countdown, so the wait also advances while the
        // emitter is disabled.
        save->SetEmitterReviveTime(StaticObjectId(),
                                   GameSaveServices::Current().DeviceUtcNow().AddSeconds(seconds));
    }
}

bool BaseResourceEmitter::TryGetTimeLeft(float& seconds) {
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    // Set before the call so that a missing save gives false with -1, which RevivalTimeLeft takes
    // as no revival pending.
    seconds = -1;
    return save
           && save->TryGetTimeLeftOfResourceEmitter(StaticObjectId(), ReviveTime(), _rewindTimeFix,
                                                    seconds);
}

std::optional<float> BaseResourceEmitter::RevivalTimeLeft() {
    float left = 0;
    // The save answers false with -1 when it keeps no revival for the emitter, and false with
    // the (negative) seconds since its end once that passed.
    if (!TryGetTimeLeft(left) && left == -1) {
        return std::nullopt;
    }
    return left;
}

// The share of the wait that has passed: 15 s left of 60 gives 0.75. With no revival pending it is
// 0, and once the end has passed it is 1.
float BaseResourceEmitter::GetProgress() {
    const std::optional<float> pending = RevivalTimeLeft();
    if (!pending) {
        return 0;
    }
    const float left = *pending;
    const float reviveTime = ReviveTime();
    const float ratio = reviveTime > 0 ? left / reviveTime : 0;
    return ratio < 0 ? 1 : 1 - std::min(ratio, 1.0f);
}

float BaseResourceEmitter::GetTimeLeft() {
    const std::optional<float> pending = RevivalTimeLeft();
    const float reviveTime = ReviveTime();
    if (!pending || reviveTime <= 0) {
        return 0;
    }
    // Kept between 0 and the revive time: 80 s left of 60 reads as 60, which can happen when a
    // bonus shortened the time after the end was stored.
    return reviveTime * std::clamp(*pending / reviveTime, 0.0f, 1.0f);
}

void BaseResourceEmitter::TrySkipReviveTime(float seconds) {
    if (std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        // The revive time is passed on in whole seconds, so 45.7 becomes 45.
        save->TrySkipResourceEmitterReviveTime(StaticObjectId(), seconds,
                                               static_cast<float>(static_cast<int>(ReviveTime())));
    }
}

bool BaseResourceEmitter::HasDontReviveStatus() const {
    std::shared_ptr<CavesArea> save = CurrentSaveArea<CavesArea>();
    return save && save->TryGetDontReviveStatus(LevelName(), StaticObjectId());
}

// Stores the mark that EnableRevival looks for. The event is raised even when there is no save to
// hold the mark.
void BaseResourceEmitter::SetDontReviveStatus() {
    if (std::shared_ptr<CavesArea> save = CurrentSaveArea<CavesArea>()) {
        save->SetZoneDontReviveResourceStatus(LevelName(), StaticObjectId());
    }
    DontReviveStatisActivated.Raise(*this);
}

void BaseResourceEmitter::ReviveInGame(ResourceCollector* collector) {
    if (DontRevive()) {
        SetDontReviveStatus();
        return;
    }
    // The end must be stored before the routine starts, as the routine waits only while the save
    // reports time left.
    StoreReviveEnd(ReviveTime());
    StartRevive(collector);
}

void BaseResourceEmitter::StartRevive(ResourceCollector* collector) {
    if (IsReviving() || _health >= InitialHealth()) {
        return;
    }
    if (std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        // The exhausted health of 0 has to leave the save, or a grow emitter would take it up
        // again in Revive instead of coming back at full health.
        save->RemoveEmitterHealth(StaticObjectId());
    }
    // An inactive emitter starts no routine; the stored end time lets OnEnable take over later.
    if (IsActiveAndEnabled()) {
        _reviveRoutine = StartRoutine(ReviveRoutine(
            collector != nullptr ? Engine::Ref<ResourceCollector>::From(collector) : nullptr));
    }
}

Engine::Routine BaseResourceEmitter::ReviveRoutine(Engine::Ref<ResourceCollector> collector) {
    co_yield Engine::WaitForSeconds{kReviveDelay};
    ScaleRoot(0, kShrinkTime, Engine::Ease::InExpo, nullptr);
    OnReviveStart.Raise();
    ShowReviveTimer(true);
    float left = 0;
    // The save is asked every frame, so time skipped through TrySkipReviveTime shortens this wait
    // as well.
    while (TryGetTimeLeft(left)) {
        if (_reviveTimer) {
            const float reviveTime = ReviveTime();
            const float ratio = reviveTime > 0 ? left / reviveTime : 0;
            _reviveTimer->SetProgress(ratio < 0 ? 1 : 1 - std::min(ratio, 1.0f));
        }
        co_yield nullptr;
    }
    ShowReviveTimer(false);
    Revive();
    Revived(collector.Get());
    // The health is full again while the root is still growing, so this flag alone keeps blows off
    // until Ready clears it.
    _busy = true;
    // The routine's work is done: the grow-back below belongs to the standing emitter, and its
    // end (Ready) may run at once.
    _reviveRoutine = {};
    ScaleRoot(1, kGrowTime, Engine::Ease::OutExpo, [this] { Ready(); });
}

void BaseResourceEmitter::StopReviveRoutine() {
    if (_reviveRoutine.IsRunning()) {
        StopRoutine(_reviveRoutine);
    }
    _reviveRoutine = {};
}

void BaseResourceEmitter::ScaleRoot(float value, float time, Engine::Ease ease,
                                    std::function<void()> callback) {
    if (_breakAnimation) {
        _breakAnimation->Stop();
    }
    // Without a root there is nothing to scale, but the callback still runs at once, because a
    // revival relies on it to reach Ready.
    if (!_scaleRoot) {
        if (callback) {
            callback();
        }
        return;
    }
    // A new scale replaces the one running (a revival's shrink when it grows back at once).
    Engine::Transform& root = _scaleRoot->Transform();
    Engine::Tweens::KillTarget(&root);
    if (time > 0) {
        Engine::Tween tween = Engine::TransformTweens::Scale(root, value, time).SetEase(ease);
        if (callback) {
            tween.OnComplete(std::move(callback));
        }
        return;
    }
    root.SetLocalScale(Engine::Vector3::One() * value);
    if (callback) {
        callback();
    }
}

// Blows.

CharacterAction BaseResourceEmitter::Collect(ResourceCollector& collector) {
    if (Busy()) {
        return CharacterAction::Empty;
    }
    if (_objectToHideIfCollected && _objectToHideIfCollected->ActiveSelf()) {
        _objectToHideIfCollected->SetActive(false);
    }
    const int bonusCount = GetResourceCount(collector);
    const float damage = collector.GetDamage(_upgradeType);
    const float delay = collector.GetActionTime(_characterAction);
    // The health falls now, while the parts follow only after the strike's delay.
    // ResourceCollected is raised for each accepted blow, whether or not a part breaks.
    SetHealth(_health - damage);
    ResourceCollected.Raise(*this);
    // The callbacks run after the delay, when the collector may be gone, so they hold a Ref and
    // test it again instead of keeping the reference.
    auto striker = Engine::Ref<ResourceCollector>::From(&collector);
    UpdateView(
        &collector, delay,
        [this, striker, bonusCount](int index, const Engine::Vector3& part,
                                    const Engine::Vector3& drop) {
            OnPartBroken(striker ? striker.Get() : nullptr, bonusCount, index, part, drop);
        },
        [this, striker](const Engine::Vector3& top) {
            OnViewUpdated(striker ? striker.Get() : nullptr, top);
        });
    return _characterAction;
}

void BaseResourceEmitter::UpdateView(ResourceCollector* collector, float delay,
                                     BrokenCallback broken, UpdatedCallback updated) {
    // When the emitter is inactive, the parts stay as they are and neither callback runs.
    if (!IsActiveAndEnabled()) {
        return;
    }
    StartRoutine(UpdateViewRoutine(
        collector != nullptr ? Engine::Ref<ResourceCollector>::From(collector) : nullptr, delay,
        std::move(broken), std::move(updated)));
}

Engine::Routine BaseResourceEmitter::UpdateViewRoutine(Engine::Ref<ResourceCollector> collector,
                                                       float delay, BrokenCallback broken,
                                                       UpdatedCallback updated) {
    // Set before the wait, so that Collect turns down further blows until this one has been shown.
    _busy = true;
    if (delay > 0) {
        co_yield Engine::WaitForSeconds{delay};
    }
    const int count = static_cast<int>(_parts.size());
    const float initial = InitialHealth();
    const Engine::Vector3 centre = CenterPosition();
    _damagePartIndex = -1;
    for (int i = 0; i < count; ++i) {
        Part& part = _parts[static_cast<std::size_t>(i)];
        // Part i stands while the health is above i parts' worth. With three parts of 10 and a
        // health of 15, the limits are 0, 10 and 20: parts 0 and 1 stand and part 2 breaks. At
        // exactly 10, part 1 breaks too. The index ends at the highest standing part, or at -1.
        if (_health > initial / static_cast<float>(count) * static_cast<float>(i)) {
            _damagePartIndex = i;
            if (part.State() != Part::PartState::Normal) {
                part.Restore();
            }
        } else if (part.State() != Part::PartState::Broken) {
            part.Break();
            if (broken) {
                broken(i, part.GetPosition(centre), part.GetSpawnPosition(centre));
            }
        }
    }
    // Shows only the highest standing part and hides the rest, without touching their states.
    if (_singleActivePart) {
        for (int i = 0; i < count; ++i) {
            if (const auto& object = _parts[static_cast<std::size_t>(i)].Object()) {
                object->SetActive(i == _damagePartIndex);
            }
        }
    }
    DamagePartIndexChanged.Raise(*this, _damagePartIndex);
    if (_partsMeshCombiner) {
        // The mesh id ends in the number of standing parts: index 1 gives 2, and -1 gives 0 for a
        // fully broken emitter.
        _partsMeshCombiner->Combine(_meshIdPrefix + std::to_string(_damagePartIndex + 1), true);
    }
    UpdateHealthBar();
    if (updated) {
        // For an effect on every hit this is the highest standing part, or part 0 once all are
        // broken; otherwise it is the emitter's own position.
        const Engine::Vector3 top =
            _vfxEveryHit && count > 0
                ? _parts[static_cast<std::size_t>(std::max(_damagePartIndex, 0))].GetPosition(
                    centre)
                : Transform().Position();
        updated(top);
    }
    // Cleared after the callbacks. An exhausted emitter still answers as busy through its health.
    _busy = false;
    PlayFeedbacks(collector ? collector.Get() : nullptr);
}

void BaseResourceEmitter::OnPartBroken(ResourceCollector* collector, int bonusCount, int index,
                                       const Engine::Vector3& partPosition,
                                       const Engine::Vector3& dropPosition) {
    // A fake emitter gives nothing, but the effects further down still play for it.
    if (!_fakeEmitter && DropsAtPart(index)) {
        const std::string placement = Placement();
        Drops drops = DropContents(dropPosition, bonusCount, placement);
        const bool byPlayer = collector != nullptr && collector->IsPlayer();
        if (byPlayer && _health <= 0) {
            OnEmitterExhaustedByPlayer();
        }
        if (std::optional<Drops> events =
                DropEventContents(dropPosition, bonusCount, collector, placement)) {
            drops.insert(drops.end(), events->begin(), events->end());
        }
        if (collector != nullptr) {
            // Regular and event drops go to the striker together; empty entries are skipped.
            // Without a collector the drops are not handed to anyone.
            for (const Engine::Ref<IBaseResource>& pickup : drops) {
                if (pickup) {
                    collector->ForceCollectResource(*pickup, false);
                }
            }
        }
        if (byPlayer && collector->CanReceiveOffer()) {
            if (std::shared_ptr<CavesArea> save = CurrentSaveArea<CavesArea>()) {
                save->DistantIslandUpdateCollectedResource();
            }
            TryDropOfferResource(*collector, dropPosition);
        }
    }
    if (_vfxType != CustomVfxType::None) {
        CustomVfxType vfx = _vfxType;
        if (_rootMotionBottomFVX != CustomVfxType::None && _partsMotionRoot) {
            const auto standing = std::count_if(_parts.begin(), _parts.end(), [](const Part& p) {
                return p.State() == Part::PartState::Normal;
            });
            // This part is already counted as broken. With one to four parts left the usual effect
            // plays; with none, or with five or more, the bottom one does. Losing part 4 of seven
            // leaves four and keeps the usual effect.
            vfx = standing >= 1 && standing <= 4 ? _vfxType : _rootMotionBottomFVX;
        }
        PlayVfx(vfx, partPosition);
    }
    // Part 0 breaks only when the health reaches zero, so this marks the end of the whole object.
    if (index == 0 && _destroyVfxType != CustomVfxType::None) {
        PlayVfx(_destroyVfxType, partPosition);
    }
}

void BaseResourceEmitter::OnViewUpdated(ResourceCollector* collector, const Engine::Vector3& top) {
    if (_objectToShowIfCollected) {
        _objectToShowIfCollected->SetActive(true);
    }
    if (_breakAnimation) {
        _breakAnimation->Play();
    }
    if (_breakAnimator) {
        _breakAnimator->SetTrigger(kBreakTrigger);
    }
    // With a negative revive time even an exhausted emitter takes the other branch: Collected is
    // not raised and no revival starts.
    if (_health <= 0 && ReviveTime() >= 0) {
        if (collector != nullptr) {
            Collected.Raise(*this, *collector);
        }
        OnCollected();
        SetObstacleActive(false);
        if (_partsMotionRoot) {
            // A sinking tween still running would pull the root away again after the reset, so it
            // ends first.
            Engine::Tweens::KillTarget(&_partsMotionRoot->Transform());
            _partsMotionRoot->Transform().SetLocalPosition(Engine::Vector3::Zero());
        }
        // When self-revival is off, the emitter stays broken until something else revives it.
        if (!_disableSelfRevive) {
            ReviveInGame(collector);
        }
    } else if (_partsMotionRoot) {
        Engine::Transform& root = _partsMotionRoot->Transform();
        Engine::TransformTweens::LocalMoveY(root, root.LocalPosition().y - 1, kSinkTime)
            .SetEase(Engine::Ease::InQuint);
    }
    if (_vfxEveryHit) {
        PlayVfx(_vfxType, top);
    }
}

BaseResourceEmitter::Drops BaseResourceEmitter::DropContents(const Engine::Vector3& /*position*/,
                                                             int /*count*/,
                                                             const std::string& /*placement*/) {
    // The plain emitter drops nothing by itself; an empty list is a valid answer for OnPartBroken.
    return {};
}

std::optional<BaseResourceEmitter::Drops>
BaseResourceEmitter::DropEventContents(const Engine::Vector3& /*position*/, int /*count*/,
                                       ResourceCollector* /*collector*/,
                                       const std::string& /*placement*/) {
    return std::nullopt;
}

void BaseResourceEmitter::TryDropOfferResource(ResourceCollector& collector,
                                               const Engine::Vector3& position) {
    if (_isOfferLootSkipped || EmitterInIntroScene() || !collector.IsPlayer()) {
        return;
    }
    static constexpr std::array kOfferTools{UpgradeType::Axe, UpgradeType::Pickaxe,
                                            UpgradeType::NewAxe, UpgradeType::NewPickaxe};
    // Only axes and pickaxes, old and new, can bring an offer; its placement gets a suffix, so
    // forest becomes forest_offer.
    if (std::find(kOfferTools.begin(), kOfferTools.end(), _upgradeType) != kOfferTools.end()) {
        ProductionServices::Current().TryDropEmitterOffer(_upgradeType, position,
                                                          Placement() + "_offer");
    }
}

void BaseResourceEmitter::PlayVfx(CustomVfxType type, const Engine::Vector3& position) const {
    if (type != CustomVfxType::None) {
        ProductionServices::Current().CreateVfx(type, position);
    }
}

void BaseResourceEmitter::SetObstacleActive(bool active) {
    if (_obstacle) {
        _obstacle->SetEnabled(active);
    }
}

void BaseResourceEmitter::ShowReviveTimer(bool show) {
    if (!_reviveTimer) {
        return;
    }
    if (show) {
        _reviveTimer->ShowTimer();
    } else {
        _reviveTimer->HideTimer();
    }
}

// Collectors.

bool BaseResourceEmitter::IsValid(ResourceCollector& collector) {
    return !_dormant && ResourceCollectorTrigger::IsValid(collector);
}

void BaseResourceEmitter::OnBeginInteraction(ResourceCollector& collector) {
    if (HasTool(collector)) {
        if (_objectToHideIfInteracted) {
            _objectToHideIfInteracted->SetActive(false);
        }
        collector.BeginCollect(*this);
    } else if (ShowsToolHint(collector)) {
        ProductionServices::Current().ShowInfoBubble(collector, {}, _upgradeType);
    }
    // The set of collectors nearby has changed, and the bar is shown only while there is one.
    UpdateHealthBar();
}

void BaseResourceEmitter::OnEndInteraction(ResourceCollector& collector) {
    // Done whatever the collector's tool is, since its damage may have changed since it came in.
    collector.EndCollect(*this);
    if (!HasTool(collector) && collector.IsPlayer()) {
        ProductionServices::Current().HideInfoBubble(collector);
    }
    UpdateHealthBar();
}

bool BaseResourceEmitter::ShowsToolHint(const ResourceCollector& collector) const {
    // Only the hero carries an info bubble; workers walk past without a word.
    return collector.IsPlayer()
           && (Runtime::IsNullOrWhiteSpace(_hintMissionLock)
               || ProductionServices::Current().IsMissionCompleted(_hintMissionLock));
}

bool BaseResourceEmitter::IsAvailable(const ResourceCollector& collector) {
    if (IsReviving() || collector.GetDamage(_upgradeType) <= 0) {
        return false;
    }
    const GameSettings::ResourceEmitterSettings& settings = ResourceEmitterSettings();
    if (settings.CollectOnSite() && !collector.StandingOnPlace()) {
        return false;
    }
    Engine::Vector3 toEmitter = CenterPosition() - collector.Transform().Position();
    // Height is left out, so distance and angles are measured on the ground plane.
    toEmitter.y = 0;
    const float distance = toEmitter.Magnitude();
    const Engine::Vector3 direction =
        distance > 0.00001f ? toEmitter * (1 / distance) : Engine::Vector3::Zero();
    const float angle = Engine::Vector3::Angle(collector.Transform().Forward(), direction);
    const float maxAngle =
        _customCollectorAngle > 0 ? _customCollectorAngle : settings.MaxCollectorAngle();
    // Very close, the facing does not matter; farther out the collector must look towards the
    // emitter. With distances of 1 and 3 and an angle of 60, it reaches from 0.8 facing anywhere,
    // and from 2 only within 60 degrees.
    const bool inReach = distance < collector.MinCollectorDistance()
                         || (distance < collector.MaxCollectorDistance() && angle < maxAngle);
    if (!inReach) {
        return false;
    }
    // Allows work only from near the emitter's four sides. With 30 degrees, a collector exactly on
    // a diagonal is 45 degrees from the nearest axis and is refused.
    if (_diagonalMiningAngle > 0) {
        const Engine::Vector3 forward = Transform().Forward();
        const Engine::Vector3 right = Transform().Right();
        const std::array axes{forward, forward * -1, right, right * -1};
        return std::any_of(axes.begin(), axes.end(), [&](const Engine::Vector3& axis) {
            return Engine::Vector3::Angle(direction, axis) < _diagonalMiningAngle;
        });
    }
    return true;
}

void BaseResourceEmitter::UpdateHealthBar() {
    if (!_useHealthBar) {
        return;
    }
    const float initial = InitialHealth();
    // Shown only for a damaged, standing emitter with a collector nearby. These limits also mean
    // that the initial health is above zero in the division below.
    const bool show = !Targets().empty() && _health > 0 && _health < initial;
    if (!show) {
        if (_healthBar) {
            _healthBar->Destroy();
            _healthBar = {};
        }
        return;
    }
    if (!_healthBar) {
        _healthBar = BaseHealthBar::Create(HealthBarType::ResourceEmitter,
                                           GetCenterTransform().SceneObject(), _healthBarOffset,
                                           SceneObject()->Name());
    }
    if (_healthBar) {
        _healthBar->SetValue(_health / initial);
    }
}

}  // namespace Game
