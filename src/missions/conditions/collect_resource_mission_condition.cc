/*
 * Counts gains of one resource in the player's storage and picks the place the camera should show
 * for it. Storage updates feed the value, while GetCameraFocus runs through quarries, special
 * places and emitters and stops at the first that answers. An emitter picked on the way is kept in
 * _selectedEmitter with a subscription, and its collection triggers a refresh of the hint arrow.
 * The derived conditions reuse the counting and change the starting value or the focus. Focus
 * queries are not pure: they cache the default target's emitter, replace subscriptions and use up
 * the non-ready option.
 */
#include "missions/conditions/collect_resource_mission_condition.h"

#include <algorithm>
#include <array>

#include "missions/guidance/mission_target.h"
#include "missions/guidance/nearest.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/resource_emitter.h"
#include "production/static_resource_emitter.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/resource_collector_settings.h"
#include "world/location.h"

namespace Game {

const std::string& CollectResourceMissionCondition::GetLocalizationKey(Game::ResourceType type) {
    return GameSettings::Get().MissionSettingsInternal().GetResourceMissionTaskKey(type);
}

bool CollectResourceMissionCondition::IsIgnoredPlacement(std::string_view placement) {
    // Whole strings are compared, so a placement that merely contains one of these names still
    // counts as a gain.
    static constexpr std::array<std::string_view, 3> kIgnored{
        "inventory_screen_dropped_resource", "container_move", "inventory_screen_drop"};
    return std::ranges::find(kIgnored, placement) != kIgnored.end();
}

void CollectResourceMissionCondition::OnInitialize() {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (save == nullptr) {
        return;
    }
    // Takes the larger of saved progress and stock: progress 3 with 10 in storage starts at 10,
    // while progress 3 with 1 in storage stays at 3.
    if (!IgnorePreviousReachedTarget()) {
        SetCurrentValue(
            std::max(CurrentValue(), save->GetResource(_playerStorageName, _resourceType)));
    }
    // A mission already fulfilled by the stock never subscribes, so later gains leave its value
    // alone.
    if (WasPerformed()) {
        return;
    }
    _subscription = CurrentSaveArea<ResourceStorageArea>()->SubscribeResourceUpdates(
        _playerStorageName, this, &CollectResourceMissionCondition::OnResourceUpdated);
}

// Clearing the cached answer lets the next run examine its own default target again. Dropping the
// subscriptions stops both the counting and the reaction to the selected emitter.
void CollectResourceMissionCondition::OnDeInitialize() {
    _defaultTargetIsEmitter.reset();
    _defaultTargetAsEmitter = nullptr;
    ReleaseSelected();
    HideHintArrow();
    _subscription.clear();
}

Engine::Transform*
CollectResourceMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    // Decided on the first query and kept until OnDeInitialize. If that query had no default
    // target the answer is false, and a default target given later is returned as it is, even if
    // it carries an emitter.
    if (!_defaultTargetIsEmitter) {
        _defaultTargetAsEmitter =
            defaultTarget != nullptr ? defaultTarget->SceneObject()->GetComponent<ResourceEmitter>()
                                     : Engine::Ref<ResourceEmitter>();
        _defaultTargetIsEmitter = static_cast<bool>(_defaultTargetAsEmitter);
    }
    if (defaultTarget != nullptr && !*_defaultTargetIsEmitter) {
        return defaultTarget;
    }
    // Quarry settings alone are not enough: with no unlocked quarry the search goes on below.
    if (GameSettings::Get().GetQuarryResourceSettings(_resourceType) != nullptr) {
        if (Engine::Transform* quarry = MissionServices::Current().UnlockedQuarry(_resourceType)) {
            return quarry;
        }
    }
    // This tests whether the optional holds a value, not whether the pointer is set. A held null
    // is a final answer and ends the search with no focus; only nullopt leads on to the default
    // search.
    if (const auto special = SpecialPlaceFocus(defaultTarget)) {
        return *special;
    }
    return DefaultSearch(defaultTarget);
}

// None when the resource takes the default search here; else its special place, or the default
// target when that place is not there now.
std::optional<Engine::Transform*>
CollectResourceMissionCondition::SpecialPlaceFocus(Engine::Transform* defaultTarget) {
    using Type = Game::ResourceType;
    const auto orDefault = [defaultTarget](Engine::Transform* place) {
        return place != nullptr ? place : defaultTarget;
    };
    switch (_resourceType) {
    case Type::Crab:
    case Type::Octopus:
    case Type::Salmon:
    case Type::Shrims:
    case Type::Squid:
    case Type::Tuna:
    case Type::FireFish:
    case Type::Herring:
    case Type::Oyster: {
        const auto location = Location::Instance();
        // Without a location, or on another level, these types are searched for like a plain
        // resource.
        if (!location || location->LevelName() != kFishingLevel) {
            return std::nullopt;
        }
        if (_resourceType != Type::Oyster) {
            return orDefault(MissionServices::Current().NearestSpecialFishingPlace());
        }
        return orDefault(NearestSelection::NearestToPlayer(
            StaticResourceEmitter::GetInstances(), [](const StaticResourceEmitter& emitter) {
                return emitter.GetResourceType() == Type::Oyster && emitter.IsResourceReady();
            }));
    }
    case Type::OrbsShards:
        return orDefault(MissionTarget::HubPortalGate(false));
    // Unlike the other special types, a missing tulip gives nullopt, so factories and farms still
    // get their turn. This path reads _includeNonReadyEmitters but does not clear it.
    case Type::Tulip: {
        ResourceEmitter* tulip = Nearest::ResourceEmitter(Type::Tulip, _includeNonReadyEmitters);
        return tulip != nullptr ? std::optional(Select(*tulip)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The default target's emitter while it can be collected, else the nearest emitter (the first
// search may take one that is not ready when the mission asks so), else a factory or a farm.
Engine::Transform*
CollectResourceMissionCondition::DefaultSearch(Engine::Transform* defaultTarget) {
    ResourceEmitter* candidate = nullptr;
    // The emitter may have been destroyed or deactivated since it was cached, so both are checked
    // on each search. The non-ready option waives readiness only, not being active.
    if (_defaultTargetAsEmitter && _defaultTargetAsEmitter->SceneObject()->ActiveInHierarchy()
        && (_defaultTargetAsEmitter->IsReady() || _includeNonReadyEmitters)) {
        candidate = _defaultTargetAsEmitter.Get();
    } else {
        candidate = Nearest::ResourceEmitter(_resourceType, _includeNonReadyEmitters);
    }
    // Cleared even when nothing was found. With a used-up emitter at distance 2 and a ready one at
    // 5, the first search picks the one at 2 and the next the one at 5.
    _includeNonReadyEmitters = false;
    if (candidate != nullptr) {
        return Select(*candidate);
    }
    using HintType = ResourcesHintScreenHintType;
    MissionServices& services = MissionServices::Current();
    if (Engine::Transform* factory =
            services.FindHintTarget(HintType::Factory, _resourceType, "")) {
        return factory;
    }
    if (Engine::Transform* farm =
            services.FindHintTarget(HintType::RabbitHole, _resourceType, "")) {
        return farm;
    }
    return defaultTarget;
}

// Releasing first keeps at most one emitter watched, however often the focus is queried.
Engine::Transform* CollectResourceMissionCondition::Select(ResourceEmitter& emitter) {
    ReleaseSelected();
    _selectedEmitter = Engine::Ref<ResourceEmitter>::From(&emitter);
    _selectedCollected = _selectedEmitter->Collected.Subscribe(
        this, &CollectResourceMissionCondition::OnSelectedCollected);
    return &emitter.CameraTarget();
}

void CollectResourceMissionCondition::ReleaseSelected() {
    _selectedCollected.Reset();
    _selectedEmitter = nullptr;
}

void CollectResourceMissionCondition::OnSelectedCollected(BaseResourceEmitter& /*emitter*/,
                                                          ResourceCollector& /*collector*/) {
    // Released before the arrow is updated: done afterwards, it would also drop an emitter newly
    // selected during that update.
    ReleaseSelected();
    if (WasPerformed()) {
        HideHintArrow();
    } else {
        UpdateHintArrow();
    }
}

// The base runs first, so its starting value is in place before the counter is compared: a value
// of 4 with a counter of 6 becomes 6. Without an experience area the base result stands.
void CollectDiamondResourceMissionCondition::OnInitialize() {
    CollectResourceMissionCondition::OnInitialize();
    const auto save = CurrentSaveArea<ExperienceArea>();
    if (!save) {
        return;
    }
    save->SetCollectDiamondTutorial(MissionId());
    SetCurrentValue(std::max(CurrentValue(), save->TutorialCollectDiamondCounter()));
}

void CollectResourceMissionCondition::OnResourceUpdated(Game::ResourceType type, int count,
                                                        int previous,
                                                        const std::string& placement) {
    // A rise from 5 to 8 adds 3; a fall from 8 to 5 gives -3 and is skipped, so spending costs no
    // progress.
    const int gain = count - previous;
    if (gain > 0 && type == _resourceType && !IsIgnoredPlacement(placement)) {
        SetCurrentValue(Runtime::SafePlus(CurrentValue(), gain));
    }
}

// Bypasses the base search entirely, so no emitter is selected or watched for shells.
Engine::Transform*
CollectShellResourceMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    return defaultTarget != nullptr ? defaultTarget
                                    : MissionServices::Current().NearestShellSpawnPoint();
}

Engine::Transform*
CollectStaticEmmitedResourceMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    // Returns before the watch is touched, so a point watched from an earlier query stays watched.
    if (defaultTarget != nullptr) {
        return defaultTarget;
    }
    const auto& points = StaticResourceEmitter::GetInstances();
    const Game::ResourceType type = ResourceType();
    Engine::Transform* nearest =
        NearestSelection::NearestToPlayer(points, [type](const StaticResourceEmitter& point) {
            return point.GetResourceType() == type && point.SceneObject()->ActiveInHierarchy()
                   && point.IsResourceReady();
        });
    StaticResourceEmitter* chosen = nullptr;
    // The search yields only a transform, so the emitter owning it is found again by address. With
    // no nearest point, chosen stays null.
    for (StaticResourceEmitter* point : points) {
        if (nearest != nullptr && &point->Transform() == nearest) {
            chosen = point;
        }
    }
    // Acts only on a change, so repeated queries with the same nearest point neither hide the
    // arrow nor subscribe anew. When the last point is gone, chosen is null and the old watch ends
    // here.
    if (chosen != _previousEmmitedResource.Get()) {
        HideHintArrow();
        Watch(chosen);
    }
    return nearest;
}

// The base knows nothing of this class's own subscription, so it is ended separately.
void CollectStaticEmmitedResourceMissionCondition::OnDeInitialize() {
    CollectResourceMissionCondition::OnDeInitialize();
    Watch(nullptr);
}

void CollectStaticEmmitedResourceMissionCondition::Watch(StaticResourceEmitter* point) {
    // The old subscription goes first, so a point no longer chosen cannot hide the arrow. A null
    // point just leaves nothing watched.
    _collected.Reset();
    _previousEmmitedResource = Engine::Ref<StaticResourceEmitter>::From(point);
    if (_previousEmmitedResource) {
        // The callback captures this; the subscription is held in a member, which ties it to this
        // condition's lifetime.
        _collected = _previousEmmitedResource->EmmitedResourceCollected.Subscribe(
            [this] { HideHintArrow(); });
    }
}

RUNTIME_RECORD_CONVERSIONS(CollectResourceMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectDiamondResourceMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectShellResourceMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectStaticEmmitedResourceMissionCondition)

void RegisterCollectResourceMissionConditionComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CollectResourceMissionCondition>();
    ComponentTypes::Register<CollectDiamondResourceMissionCondition>();
    ComponentTypes::Register<CollectShellResourceMissionCondition>();
    ComponentTypes::Register<CollectStaticEmmitedResourceMissionCondition>();
}

}  // namespace Game
