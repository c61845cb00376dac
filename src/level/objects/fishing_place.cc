/*
 * Fills fishing places with fish, follows their catches and counts the places a fishing target is
 * inside. A spawn routine makes fish through CreateFish and Watch, which ties the pickup's
 * Collected event to the place's OnCaught; that takes the fish out of _fishSchool through
 * TakeCaught. FishingPlace also keeps _fishSchoolSet, the uncaught kinds, which outlives Despawn
 * and decides whether the next run brings back the rest or a full school. SpecialFishingPlace
 * spawns once from Start and answers a catch with a new fish. Subscriptions must end before their
 * place goes, as their handlers call back into it.
 */
#include "level/objects/fishing_place.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "level/objects/resource.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_value.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/resource_extensions.h"

namespace Game {

namespace {

// Fills the cache on the first call and returns a reference into it, which Configure or SetParts
// ends by resetting the cache. The result has one entry per set, so a kind listed twice appears
// twice; an empty collection is cached as an empty list.
const std::vector<ResourceType>&
CachedResourceTypes(std::optional<std::vector<ResourceType>>& cache,
                    const std::vector<GameSettings::FishResourceSet>& collection) {
    if (!cache) {
        cache.emplace();
        cache->reserve(collection.size());
        for (const GameSettings::FishResourceSet& set : collection) {
            cache->push_back(ResourceExtensions::ToResourceType(set.Type()));
        }
    }
    return *cache;
}

// A fish of `kind` at a random point of the circle of `radius` around `centre`, facing away from
// the centre; none without a fish factory.
Engine::Ref<FishResource> CreateFish(FishResourceType kind, const Engine::Vector3& centre,
                                     float radius) {
    // One draw gives both place and facing, and its y becomes the world's z, so the fish stays at
    // the centre's height. With radius 10, the point (0.6, 0.8) puts the fish at (6, 0, 8) from
    // the centre, facing (0.6, 0, 0.8).
    const Engine::Vector2 point = Engine::Random::InsideUnitCircle();
    const Engine::Vector3 offset{point.x, 0, point.y};
    Engine::Ref<FishResource> fish =
        FishResource::Create(kind, centre + offset * radius, kFishingPlacePlacement);
    if (fish) {
        fish->Transform().SetForward(offset.Normalized());
    }
    return fish;
}

// Listens for the catch of `fish` (its pickup collected).
SchoolFish Watch(Engine::Ref<FishResource> fish, FishResourceType kind,
                 std::function<void(FishResource&)> caught) {
    SchoolFish entry{fish, kind, {}};
    // A fish without a pickup still joins the school, with an empty subscription, so no catch of
    // it is reported.
    if (fish->Pickup()) {
        FishResource* watched = fish.Get();
        entry.collected = fish->Pickup()->Collected.Subscribe(
            [caught = std::move(caught), watched](IBaseResource&, ResourceCollector&) {
                caught(*watched);
            });
    }
    return entry;
}

void Unwatch(SchoolFish& entry) {
    entry.collected.Reset();
}

// The entries and their fish stay in the list; only the catch handlers end.
void UnwatchAll(std::vector<SchoolFish>& school) {
    for (SchoolFish& entry : school) {
        Unwatch(entry);
    }
}

// Takes the caught fish out of the school: its kind, or none when it was not of the school.
std::optional<FishResourceType> TakeCaught(std::vector<SchoolFish>& school,
                                           const FishResource& fish) {
    // Compared by address, because a school can hold many fish of one kind.
    auto found = std::find_if(school.begin(), school.end(),
                              [&](const SchoolFish& f) { return f.fish.Get() == &fish; });
    if (found == school.end()) {
        return std::nullopt;
    }
    // Copied first, as the erase below invalidates the iterator.
    const FishResourceType kind = found->kind;
    Unwatch(*found);
    school.erase(found);
    return kind;
}

// The counter is tested before it is raised, so only the step from 0 to 1 begins fishing. In two
// overlapping places it runs 0, 1, 2 on the way in and 2, 1, 0 on the way out, and EndFishing acts
// at the last 0.
void BeginFishing(BaseFishingTarget& target) {
    if (target.InteractionCounter() == 0) {
        target.BeginFishing();
    }
    target.SetInteractionCounter(target.InteractionCounter() + 1);
}

void EndFishing(BaseFishingTarget& target) {
    // Held at 0, so an end without a begin cannot make the counter negative and spoil the next
    // begin.
    target.SetInteractionCounter(std::max(0, target.InteractionCounter() - 1));
    if (target.InteractionCounter() == 0) {
        target.EndFishing();
    }
}

}  // namespace

const std::vector<ResourceType>& FishingPlace::ResourceTypes() const {
    return CachedResourceTypes(_resourceTypes, _fishCollection);
}

const std::vector<ResourceType>& SpecialFishingPlace::ResourceTypes() const {
    return CachedResourceTypes(_resourceTypes, _fishCollection);
}

// The counts add up to 15, the default _fishCount, so a default school fills its sets exactly and
// NextKind never needs its fallback.
std::vector<FishingPlace::FishSet> FishingPlace::DefaultFishCollection() {
    return {FishSet::Create(FishResourceType::Fish1, 3),
            FishSet::Create(FishResourceType::Fish2, 10),
            FishSet::Create(FishResourceType::Fish3, 2)};
}

void FishingPlace::OnEnable() {
    BehaviourTrigger::OnEnable();
    const GameSettings::ResourceEmitterSettings* settings =
        GameSettings::Get().GetResourceEmitterSettings(ResourceType::Fish);
    // Without Fish emitter settings the time is 0, and a full school follows an emptied one
    // without a wait.
    _reviveTime = settings != nullptr ? settings->ReviveTime() : 0;
    if (_enableOnAwake) {
        Spawn();
    }
}

void FishingPlace::OnDisable() {
    if (_enableOnAwake) {
        Despawn();
    }
    BehaviourTrigger::OnDisable();
}

bool FishingPlace::IsValid(BaseFishingTarget& target) {
    return target.Enabled();
}

void FishingPlace::OnBeginInteraction(BaseFishingTarget& target) {
    Spawn();
    BeginFishing(target);
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    // A missing rod brings up a message but does not hold back the school; without a save area no
    // message is shown.
    if (save && !save->IsUpgradeUnlocked(UpgradeType::FishingRod)) {
        WorldObjectServices::Current().ShowUpgradeMessage(target.Transform(),
                                                          UpgradeType::FishingRod, 1);
    }
}

void FishingPlace::OnEndInteraction(BaseFishingTarget& target) {
    EndFishing(target);
    Despawn();
    // Sent whether or not a message was shown on entry.
    WorldObjectServices::Current().HideMessage(target.Transform());
}

void FishingPlace::Spawn() {
    // A place inactive in the hierarchy starts nothing. A routine that ended early because no fish
    // could be made counts as not running, so a later call tries again.
    if (!_spawnRoutine.IsRunning() && SceneObject()->ActiveInHierarchy()) {
        _spawnRoutine = StartRoutine(SpawnRoutine());
    }
}

// The school is moved to a local list and its handlers ended before any fish is destroyed, so the
// destruction cannot count as a catch or alter the list being walked. _fishSchoolSet and
// _reviveTimer are left alone: the uncaught kinds come back, and a wait in progress goes on from
// where it stopped.
void FishingPlace::Despawn() {
    if (_spawnRoutine.IsRunning()) {
        StopRoutine(_spawnRoutine);
    }
    _spawnRoutine = {};
    std::vector<SchoolFish> school;
    school.swap(_fishSchool);
    UnwatchAll(school);
    for (SchoolFish& entry : school) {
        if (entry.fish) {
            entry.fish->Destroy();
        }
    }
}

// With three Fish1 and four Fish2 in a default school, Fish1 is full (3 of 3) and Fish2 is next (4
// of 10). Sets of the same kind share one count: sets of 2 and 3 Fish1 give three fish, not five.
FishResourceType FishingPlace::NextKind() const {
    for (const FishSet& set : _fishCollection) {
        const auto inSchool =
            std::count_if(_fishSchool.begin(), _fishSchool.end(),
                          [&](const SchoolFish& f) { return f.kind == set.Type(); });
        if (inSchool < set.Count()) {
            return set.Type();
        }
    }
    return FishResourceType::Fish2;
}

bool FishingPlace::SpawnFish(FishResourceType kind) {
    Engine::Ref<FishResource> fish = CreateFish(kind, Transform().Position(), _distribution);
    if (!fish) {
        return false;
    }
    _fishSchool.push_back(
        Watch(std::move(fish), kind, [this](FishResource& caught) { OnCaught(caught); }));
    return true;
}

void FishingPlace::OnDestroy() {
    // The handlers capture this place, so they must not outlive it.
    UnwatchAll(_fishSchool);
}

void FishingPlace::OnCaught(FishResource& fish) {
    const std::optional<FishResourceType> kind = TakeCaught(_fishSchool, fish);
    if (!kind) {
        return;
    }
    // Removes one entry of the kind, not all: a Fish1 caught from Fish1, Fish1, Fish2 leaves
    // Fish1, Fish2. The event comes last, so its listeners see both lists already updated.
    auto kept = std::find(_fishSchoolSet.begin(), _fishSchoolSet.end(), *kind);
    if (kept != _fishSchoolSet.end()) {
        _fishSchoolSet.erase(kept);
    }
    FishCaught.Raise(*kind);
}

// Goes round four stages: wait out the revive timer, spawn, wait until the school is empty, set
// the timer again. The timer and the kinds live in members, so a routine stopped by Despawn can be
// followed by a new one. With the timer at 0 the first fish comes before the first yield.
Engine::Routine FishingPlace::SpawnRoutine() {
    while (true) {
        while (_reviveTimer > 0) {
            _reviveTimer -= Engine::Time::DeltaTime();
            co_yield nullptr;
        }
        if (!_fishSchoolSet.empty()) {
            // The fish left from before a despawn come back, in school order.
            const std::vector<FishResourceType> left = _fishSchoolSet;
            // Walks a copy, since a catch between two frames erases from _fishSchoolSet.
            for (FishResourceType kind : left) {
                if (!SpawnFish(kind)) {
                    co_return;
                }
                co_yield nullptr;
            }
        } else {
            while (static_cast<int>(_fishSchool.size()) < _fishCount) {
                const FishResourceType kind = NextKind();
                if (!SpawnFish(kind)) {
                    co_return;
                }
                // Added only once the fish exists, so the kept kinds match the school.
                _fishSchoolSet.push_back(kind);
                co_yield nullptr;
            }
        }
        while (!_fishSchool.empty()) {
            co_yield nullptr;
        }
        _reviveTimer = _reviveTime;
    }
}

void SpecialFishingPlace::Start() {
    StartRoutine(SpawnRoutine());
}

void SpecialFishingPlace::OnBeginInteraction(BaseFishingTarget& target) {
    BeginFishing(target);
}

void SpecialFishingPlace::OnEndInteraction(BaseFishingTarget& target) {
    EndFishing(target);
}

Engine::Routine SpecialFishingPlace::SpawnRoutine() {
    // A copy, because SetParts could replace the collection while the routine is suspended between
    // fish.
    const std::vector<FishSet> collection = _fishCollection;
    for (const FishSet& set : collection) {
        for (int i = 0; i < set.Count(); ++i) {
            SpawnFish(set.Type());
            co_yield nullptr;
        }
    }
}

void SpecialFishingPlace::SpawnFish(FishResourceType kind) {
    // Without a collider the radius is 0 and the fish appear at the centre itself.
    const float radius = _collider ? _collider->Radius() : 0;
    Engine::Ref<FishResource> fish = CreateFish(kind, Transform().Position(), radius);
    if (!fish) {
        return;
    }
    // Must come before the Ref is moved into Watch.
    fish->SetFishingPlace(Transform().Position(), radius);
    _fishSchool.push_back(
        Watch(std::move(fish), kind, [this](FishResource& caught) { OnCaught(caught); }));
}

void SpecialFishingPlace::OnDestroy() {
    UnwatchAll(_fishSchool);
}

void SpecialFishingPlace::OnCaught(FishResource& fish) {
    if (const std::optional<FishResourceType> kind = TakeCaught(_fishSchool, fish)) {
        // The newcomer has the caught one's kind but joins at the back: catching the first of
        // Fish3, Fish3, Fish1 leaves Fish3, Fish1, Fish3.
        SpawnFish(*kind);
    }
}

RUNTIME_RECORD_CONVERSIONS(FishingPlace)
RUNTIME_RECORD_CONVERSIONS(SpecialFishingPlace)

void RegisterFishingPlaceComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<FishingPlace>();
    ComponentTypes::Register<SpecialFishingPlace>();
}

}  // namespace Game
