/*
 * Turns storage updates into mission progress in two ways. The spend kinds take the new and
 * previous count from each update and add the decrease if its type and placement pass their
 * filter. The resource-set kind ignores what an update says, sums its resources afresh and
 * compares the sum with the last one, which it also saves under the mission's id. Both begin
 * listening in OnInitialize and keep the subscriptions in `_updates` until deinitialization clears
 * them.
 */
#include "missions/conditions/spend_resource_mission_conditions.h"

#include "missions/guidance/nearest_selection.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/liquid_resources.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

// What a storage change of `type` spent: previous minus new for a decrease, else 0.
int Spent(int count, int previous) {
    // From 10 to 4 gives 6; from 10 to 14 gives 0, so a gain never takes progress back.
    return previous > count ? previous - count : 0;
}

}  // namespace

std::string SpendAnyResourceMissionCondition::LiquidStorageId() const {
    return PlayerStorage::GetLiquidStoreKey(_resourceType);
}

void SpendAnyResourceMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return;
    }
    // The storage is picked once, at the start, from the resource type: a liquid is watched in its
    // own store, anything else in the common player storage.
    _updates = save->SubscribeResourceUpdates(
        LiquidResources::IsLiquid(_resourceType) ? LiquidStorageId()
                                                 : std::string(PlayerStorage::kPlayerStorageId),
        this, &SpendAnyResourceMissionCondition::OnResourceUpdated);
}

void SpendAnyResourceMissionCondition::OnResourceUpdated(ResourceType type, int count, int previous,
                                                         const std::string& placement) {
    // An update without a placement is accepted here, unlike in the base spend kind. With
    // `_placement` "market", both "market" and "" count, while "build" does not.
    if (type != _resourceType || (!placement.empty() && placement != _placement)) {
        return;
    }
    if (const int spent = Spent(count, previous); spent > 0) {
        // The addition saturates, so a long-running counter stops at the limit of int instead of
        // overflowing.
        SetCurrentValue(Runtime::SafePlus(CurrentValue(), spent));
    }
}

void BaseSpendResourceMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return;
    }
    _updates =
        save->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId), this,
                                       &BaseSpendResourceMissionCondition::OnResourceUpdated);
}

void BaseSpendResourceMissionCondition::OnResourceUpdated(Game::ResourceType type, int count,
                                                          int previous,
                                                          const std::string& placement) {
    // Asked on every update instead of once at the start, because the answer can change while the
    // mission runs, as when a lottery event begins or ends. The placement must match exactly, so
    // an empty one does not count.
    const std::optional<Game::ResourceType> watched = ResourceType();
    if (!watched || type != *watched || placement != Placement()) {
        return;
    }
    if (const int spent = Spent(count, previous); spent > 0) {
        SetCurrentValue(Runtime::SafePlus(CurrentValue(), spent));
    }
}

std::optional<Game::ResourceType> SpendValentineKeyMissionCondition::ResourceType() const {
    return MissionServices::Current().ActiveEventLotteryResource();
}

Engine::UI::RectTransform* SpendValentineKeyMissionCondition::GetCameraFocusUI() {
    return MissionServices::Current().GameSessionCanvas(GameSessionCanvasKind::GameEventButton);
}

// Asking for the focus also shows the map tip, so a call has a visible effect. The default target
// is not used, and the const_cast only fits the player's const pointer to the override's return
// type.
Engine::Transform* TravelToLocationMissionCondition::GetCameraFocus(Engine::Transform*) {
    MissionServices::Current().ShowFastTravelMapTip();
    return const_cast<Engine::Transform*>(NearestSelection::Player());
}

Engine::UI::RectTransform* TravelToLocationMissionCondition::GetCameraFocusUI() {
    return MissionServices::Current().GameSessionCanvas(GameSessionCanvasKind::FastTravelButton);
}

// Reads the amounts held now. The sum saturates, a type listed twice is counted twice, and without
// a save the result is 0.
int SellResourceSetMissionCondition::Total() const {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    int total = 0;
    if (save) {
        for (Game::ResourceType type : _resourceTypes) {
            total = Runtime::SafePlus(
                total, save->GetResource(std::string(PlayerStorage::kPlayerStorageId), type));
        }
    }
    return total;
}

void SellResourceSetMissionCondition::OnInitialize() {
    const auto save = CurrentSave();
    // The saved baseline is keyed by the mission's id, so nothing starts without a mission.
    if (!save || Mission() == nullptr) {
        return;
    }
    const int stored = SaveArea<MissionsArea>(save)->GetMissionAdditionalStateValue(MissionId());
    // A stored 0 counts as no baseline. The amount held now is then used, so that stock owned
    // before the mission is not taken as sold.
    _total = stored >= 1 ? stored : Total();
    _updates = SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdates(
        std::string(PlayerStorage::kPlayerStorageId), this,
        &SellResourceSetMissionCondition::OnResourceUpdated);
    // Must follow the choice of `_total`: this first comparison picks up what left the storage
    // while the mission was not listening.
    Update();
}

void SellResourceSetMissionCondition::OnResourceUpdated(Game::ResourceType, int, int,
                                                        const std::string&) {
    Update();
}

void SellResourceSetMissionCondition::Update() {
    const int total = Total();
    if (IgnorePreviousReachedTarget()) {
        // Only a drop adds progress. From 15 to 12 adds 3; a rise from 12 to 16 adds nothing, but
        // the baseline below still moves to 16, so later sales are measured from there.
        if (total < _total) {
            SetCurrentValue(Runtime::SafePlus(CurrentValue(), _total - total));
        }
    } else if (!UseCachedState()) {
        // Follows the held amount down as well as up. With a cached state neither branch writes
        // the value, and only the baseline is renewed.
        SetCurrentValue(total);
    }
    // Has to come after the comparison, which would otherwise find no difference.
    _total = total;
    if (const auto save = CurrentSaveArea<MissionsArea>()) {
        save->SetMissionAdditionalStateValue(MissionId(), total);
    }
}

// The base spend class is abstract and is not created itself, so only the concrete kinds appear
// here and in the registration.
RUNTIME_RECORD_CONVERSIONS(SpendAnyResourceMissionCondition)
RUNTIME_RECORD_CONVERSIONS(SpendValentineKeyMissionCondition)
RUNTIME_RECORD_CONVERSIONS(TravelToLocationMissionCondition)
RUNTIME_RECORD_CONVERSIONS(SellResourceSetMissionCondition)

void RegisterSpendResourceMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<SpendAnyResourceMissionCondition>();
    ComponentTypes::Register<SpendValentineKeyMissionCondition>();
    ComponentTypes::Register<TravelToLocationMissionCondition>();
    ComponentTypes::Register<SellResourceSetMissionCondition>();
}

}  // namespace Game
