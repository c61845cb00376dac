/*
 * Turns saved upgrade levels, sales and building stages into the value of a mission condition, and
 * picks where the camera looks for each kind. Initialization reads the current save areas and
 * subscribes to level records or events; the callbacks then move the current value, and
 * deinitialization drops the subscriptions. Two of the conditions also share one mark in the
 * experience save, the tutorial upgrade kind, which they set at the start and take back when
 * performed or deinitialized. The order of steps inside initialization matters, because
 * subscribing to a level record calls back at once with the present level. Camera searches run
 * from the most specific place to the default.
 */
#include "missions/conditions/upgrade_mission_conditions.h"

#include <algorithm>
#include <limits>

#include "buildings/upgrade_controller.h"
#include "missions/guidance/mission_target.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/story/base_mission.h"
#include "missions/story/island_mission_link.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/multy_stage_building_actions.h"
#include "production/multy_stage_resource_receiver.h"
#include "production/multy_stage_unlockable_by_resource.h"
#include "production/resource_converter.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/resource_level_container.h"
#include "settings/game_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/upgrade_settings.h"

namespace Game {

namespace {

bool Holds(const std::vector<UpgradeType>& types, UpgradeType type) {
    return std::ranges::find(types, type) != types.end();
}

// The anchor of the nearest handler passing `isValid`; none without a player or a handler.
template <class IsValid>
Engine::Transform* NearestHandlerAnchor(IsValid&& isValid) {
    const auto set = IslandMissionsSet::Instance();
    const Engine::Transform* player = NearestSelection::Player();
    if (!set || player == nullptr) {
        return nullptr;
    }
    UpgradeControlHandler* best = nullptr;
    // Starting from the largest float lets the first valid handler win; the strict comparison
    // below keeps the earlier handler when two are equally far.
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& handler : set->UpgradeControlHandlers()) {
        // The null test comes first because the predicate takes the handler by reference.
        if (!handler || !isValid(*handler)) {
            continue;
        }
        const float distance =
            Engine::Vector3::Distance(player->Position(), handler->Transform().Position());
        if (distance < bestDistance) {
            best = handler.Get();
            bestDistance = distance;
        }
    }
    // Gives the anchor's transform, whereas the other handler searches here give the handler's
    // own.
    return best != nullptr ? &best->Anchor().Transform() : nullptr;
}

}  // namespace

// The save reference and the tutorial mark are set before the level subscription: it reports the
// present level at once, and a level already at the target must find both in place to take the
// mark back.
void DedicatedUpgradeMissionCondition::OnInitialize() {
    const auto experience = CurrentSaveArea<ExperienceArea>();
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    if (!experience) {
        return;
    }
    _save = experience;
    // A mission with an id leaves the mark alone, and the flag stays false so that its end does
    // not clear a mark set by another mission.
    if (_id.empty()) {
        experience->SetTutorialUpgradeType(_upgradeType);
        _setTutorialType = true;
    }
    _levelChanged = purchases->GetUpgradeLevelContainer(_id, _upgradeType)
                        .SubscribeLevelChanged(
                            [this](std::int32_t levelIndex, bool) { OnLevelChanged(levelIndex); });
    // The subscription above may already have brought the value to the target; then no timer is
    // shown or awaited.
    if (WasPerformed()) {
        return;
    }
    // An upgrade begun before this mission raises no further start event, so its timer is asked
    // for here; later ones arrive through the subscription below.
    if (const auto controller = UpgradeController::Instance()) {
        if (const TimeContainer* timer =
                controller->TryGetUpgradeTimeContainer(_id, _upgradeType)) {
            ShowTimer(*timer);
        }
    }
    _started = purchases->UpgradeStarted.Subscribe(
        [this](Game::UpgradeType type, const std::string& id, const TimeContainer& timer) {
            // Both kind and id must match, as the event reports the upgrades of other owners too.
            // The performed test keeps a finished mission's card from getting a timer again.
            if (type == _upgradeType && id == _id && !WasPerformed()) {
                ShowTimer(timer);
            }
        });
}

void DedicatedUpgradeMissionCondition::OnLevelChanged(int levelIndex) {
    // Index -1, a locked upgrade, shows 0, and index 2 shows 3. The saturating sum keeps the
    // largest index from wrapping to a negative value.
    SetCurrentValue(Runtime::SafePlus(levelIndex, 1));
    // The level subscription stays alive after completion, so this can run again; the mark is then
    // left alone, because the flag was dropped the first time.
    if (WasPerformed()) {
        ClearTutorialUpgradeType();
        if (BaseMission* mission = Mission()) {
            mission->ResetTaskCardTimeContainer();
        }
    }
}

void DedicatedUpgradeMissionCondition::ShowTimer(const TimeContainer& timer) {
    // The card keeps its own copy: the save's timer goes when the upgrade completes, and its
    // map may move it as other upgrades start.
    if (BaseMission* mission = Mission()) {
        mission->SetTaskCardTimeContainer(std::make_shared<const TimeContainer>(timer));
    }
}

void DedicatedUpgradeMissionCondition::ClearTutorialUpgradeType() {
    const auto save = _save.lock();
    // The mark is removed only if this condition set it, the save still lives and the kind is
    // still its own. A kind written by another mission in the meantime stays.
    if (_setTutorialType && save && save->TutorialUpgradeType() == _upgradeType) {
        save->SetTutorialUpgradeType(Game::UpgradeType::None);
    }
    // Dropped even when nothing was cleared, which makes a second call do nothing.
    _setTutorialType = false;
}

// The subscriptions go first because their callbacks capture this object. The save reference goes
// last because clearing the mark still needs it.
void DedicatedUpgradeMissionCondition::OnDeInitialize() {
    _levelChanged.Reset();
    _started.Reset();
    ClearTutorialUpgradeType();
    _save.reset();
}

void DedicatedUpgradeMissionCondition::ForceComplete() {
    if (const auto save = CurrentSaveArea<PurchasesArea>()) {
        // With target 3 this writes index 2; the level subscription then reports it and the value
        // becomes 3, so the save and the mission agree.
        save->GetUpgradeLevelContainer(_id, _upgradeType).SetLevelIndex(TargetValue() - 1);
    }
}

Engine::Transform* DedicatedUpgradeMissionCondition::UpgradeControlHandlerFocus() const {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return nullptr;
    }
    for (const auto& handler : set->UpgradeControlHandlers()) {
        // An id of a global upgrade is empty, so it matches handlers whose id is empty as well.
        if (handler && handler->UpgradeType() == _upgradeType && handler->Id() == _id) {
            return &handler->Transform();
        }
    }
    return nullptr;
}

Engine::Transform*
DedicatedUpgradeMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    Engine::Transform* handler = UpgradeControlHandlerFocus();
    return handler != nullptr ? handler : defaultTarget;
}

Engine::Transform*
DedicatedFactoryUpgradeMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    if (IslandMissionsSet::Instance()) {
        // The link is searched for only while an island exists; without the link the search goes
        // on with the handler of the pair.
        if (Engine::Transform* link = MissionTarget::TryGetLink(UpgradeLink)) {
            return link;
        }
    }
    return DedicatedUpgradeMissionCondition::GetCameraFocus(defaultTarget);
}

Engine::Transform*
DedicatedWorkerUpgradeMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    // The house's workers take the place of the default handed to the base search. The order is
    // thus the handler of the pair, the house's workers, the caller's default.
    Engine::Transform* house = MissionServices::Current().WorkersHandlerOfHouse(Id());
    return DedicatedUpgradeMissionCondition::GetCameraFocus(house != nullptr ? house
                                                                             : defaultTarget);
}

// Each step returns as soon as it finds something, so the order of the blocks is the priority.
// Without an island the search starts at the house names.
Engine::Transform* GetUpgradeMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    const auto set = IslandMissionsSet::Instance();
    const auto& upgrades = GameSettings::Get().GetUpgradeSettings();
    const Game::UpgradeType type = UpgradeType();
    // The forced house focus switches off just this factory step; the screens and worker handlers
    // below are still tried before the house.
    if (!_forceHouseCameraFocus && set && upgrades.NewFactoryUpgradeMode()
        && upgrades.FactoryAsTargetForUpgradeMission()
        && Holds(upgrades.UpgradeFactoryTypes(), type)) {
        Engine::Transform* factory =
            NearestHandlerAnchor([this, type](const UpgradeControlHandler& handler) {
                // Inactive handlers are left out before distances are compared, so a hidden
                // factory close by does not beat a visible one further off.
                return handler.SceneObject()->ActiveInHierarchy() && handler.UpgradeType() == type
                       && handler.Id() == Id();
            });
        if (factory != nullptr) {
            return factory;
        }
    }
    if (set) {
        // The lists are tried in this order, so a kind held by two of them goes to the first; a
        // kind in none of them belongs to the default screen.
        const UpgradeScreenTriggerType screen =
            Holds(upgrades.BlacksmithUpgradeTypes(), type) ? UpgradeScreenTriggerType::Blacksmith
            : Holds(upgrades.BathyscapheUpgradeTypes(), type)
                ? UpgradeScreenTriggerType::Bathyscaphe
            : Holds(upgrades.BathyscaphePlayerUpgradeTypes(), type)
                ? UpgradeScreenTriggerType::BathyscaphePlayer
                : UpgradeScreenTriggerType::Default;
        for (const auto& trigger : set->UpgradeScreenTriggers()) {
            // The place alone is not enough: the trigger must also offer this upgrade, or the
            // search moves on to the next one.
            if (trigger && trigger->Type() == screen && trigger->HasUpgrade(type)) {
                return &trigger->Transform();
            }
        }
        for (const auto& handler : set->UpgradeControlHandlers()) {
            // Looks at the kinds offered to workers, not at the handler's own kind, which may
            // differ.
            if (handler && Holds(handler->WorkerUpgradeTypes(), type)) {
                return &handler->Transform();
            }
        }
    }
    // A custom house is searched for by its exact name and has no second try by mask. Without one,
    // a house named exactly "House" beats one that only fits the mask, such as "House_2".
    Engine::Transform* house = _customHouseName.empty() ? GetCameraFocusByName(HouseNameMask)
                                                        : GetCameraFocusByName(_customHouseName);
    if (house == nullptr && _customHouseName.empty()) {
        house = GetCameraFocusByMask(HouseNameMask);
    }
    return house != nullptr ? house
                            : DedicatedUpgradeMissionCondition::GetCameraFocus(defaultTarget);
}

// The target is fixed at 1 whatever the mission's data says, and it is set before subscribing so
// that the first report is measured against it. Index -1 gives 0; index 0 gives 1 and completes
// the mission.
void CollectTridentMissionCondition::OnInitialize() {
    const auto experience = CurrentSaveArea<ExperienceArea>();
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    if (!experience) {
        return;
    }
    SetTargetValue(1);
    // The reference and the mark must precede the subscription: for a trident already owned, its
    // first report clears the mark through them.
    _save = experience;
    experience->SetTutorialUpgradeType(UpgradeType::TridentTool);
    _levelChanged = purchases->GetUpgradeLevelContainer("", UpgradeType::TridentTool)
                        .SubscribeLevelChanged([this](std::int32_t levelIndex, bool) {
                            SetCurrentValue(Runtime::SafePlus(levelIndex, 1));
                            const auto current = _save.lock();
                            // Another kind may have been marked since, and that one is left in
                            // place.
                            if (WasPerformed() && current
                                && current->TutorialUpgradeType() == UpgradeType::TridentTool) {
                                current->SetTutorialUpgradeType(UpgradeType::None);
                            }
                        });
}

// There is no flag for who set the mark here: it is cleared whenever it still names the trident.
// The subscription is dropped before the save reference its callback uses.
void CollectTridentMissionCondition::OnDeInitialize() {
    _levelChanged.Reset();
    if (const auto save = _save.lock()) {
        if (save->TutorialUpgradeType() == UpgradeType::TridentTool) {
            save->SetTutorialUpgradeType(UpgradeType::None);
        }
    }
    _save.reset();
}

void SellResourceMissionCondition::OnInitialize() {
    // Starting again must first drop the old subscription, since the return below for a missing
    // exchange point would otherwise leave it counting.
    OnDeInitialize();
    IslandMissionLink* link = Link();
    _resourceConverter = link != nullptr ? link->GetInteractableComponent<ResourceConverter>()
                                         : Engine::Ref<ResourceConverter>();
    if (!_resourceConverter) {
        return;
    }
    _sold = _resourceConverter->ResourceSold.Subscribe([this](ResourceType type, int count) {
        // Sales of zero or fewer units are ignored, so progress cannot fall. For target 5, wood 3,
        // stone 9 and wood 2 give 3, 3 and 5.
        if (type == _resourceType && count > 0) {
            SetCurrentValue(Runtime::SafePlus(CurrentValue(), count));
        }
    });
}

void SellResourceMissionCondition::OnDeInitialize() {
    _sold.Reset();
    _resourceConverter = {};
}

void UpgradeBigBuildingMissionCondition::OnInitialize() {
    // Both early returns below would keep an earlier subscription alive if it were not dropped
    // here.
    _upgraded.Reset();
    if (const auto save = CurrentSaveArea<PurchasesArea>()) {
        SetCurrentValue(save->GetMultyStageProductPurchasesCount(_purchaseId));
    }
    // Enough purchases finish the mission before the receiver is searched for, so nothing is
    // watched in that case.
    if (CurrentValue() >= TargetValue()) {
        ForceComplete();
        return;
    }
    // Forgets the receiver of an earlier start, in case the link no longer has a match.
    _receiver = {};
    if (IslandMissionLink* link = Link()) {
        for (const auto& receiver : link->GetInteractableComponents<MultyStageResourceReceiver>()) {
            // A link may carry several receivers; the first with the wanted product id is taken.
            if (receiver->ProductId() == _receiverId) {
                _receiver = receiver;
                break;
            }
        }
    }
    if (!_receiver) {
        return;
    }
    // The event is shared by the multi-stage buildings, so the callback compares receivers to find
    // its own.
    _upgraded = MultyStageUpgradeEventAction::OnMultistageBuildingUpgrade().Subscribe(
        [this](MultyStageUnlockableByResource& building, int stage) {
            if (_receiver && building.Receiver().Get() == _receiver.Get()) {
                // The stage replaces the value and is not added to it: one purchase at the start
                // followed by stage 2 shows 2, not 3.
                SetCurrentValue(stage);
            }
        });
}

Engine::Transform*
UpgradeBigBuildingMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    return _receiver ? &_receiver->CameraTarget() : defaultTarget;
}

namespace {

// The three level records of the gem mines.
std::array<ResourceLevelContainer*, 3> SpecialMineRecords(ProductionArea& save) {
    return {&save.SpecialMineProduction(), &save.SpecialMineSpeed(), &save.SpecialMineCapacity()};
}

// The first level is the one a track starts with: 3 levels give 2 upgrades, while 1 or 0 give
// none. The test also keeps an empty track from going below zero.
int UpgradesOf(std::size_t levels) {
    return levels >= 2 ? static_cast<int>(levels) - 1 : 0;
}

}  // namespace

int DiamondMinesLevelMissionCondition::UpgradesTotal() {
    int total = 0;
    for (ResourceType type : kDiamondTypes) {
        // A gem without mine settings adds nothing to the total.
        if (const auto* mine = GameSettings::Get().GetSpecialMineSettings(type)) {
            total = Runtime::SafePlus(total, UpgradesOf(mine->ProductionLevels().size()));
            total = Runtime::SafePlus(total, UpgradesOf(mine->SpeedLevels().size()));
            total = Runtime::SafePlus(total, UpgradesOf(mine->CapacityLevels().size()));
        }
    }
    return total;
}

// Adds twelve level indexes, three tracks for each of four gems. An index counts the upgrades made
// on its track, which makes the sum comparable with UpgradesTotal.
int DiamondMinesLevelMissionCondition::LevelSum(ProductionArea& save) {
    int sum = 0;
    for (ResourceLevelContainer* record : SpecialMineRecords(save)) {
        for (ResourceType type : kDiamondTypes) {
            sum = Runtime::SafePlus(sum, record->GetLevelIndex(type));
        }
    }
    return sum;
}

// The baseline is taken before any level change can be heard; subscribing reports each level
// at once, which is no rise.
void DiamondMinesLevelMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<ProductionArea>();
    if (!save || WasPerformed()) {
        return;
    }
    _save = save;
    _currentTotal = LevelSum(*save);
    for (ResourceLevelContainer* record : SpecialMineRecords(*save)) {
        for (ResourceType type : kDiamondTypes) {
            _watches.push_back(
                record->SubscribeLevelChanged(type, [this](std::int32_t) { OnLevelChanged(); }));
        }
    }
    // With nothing left to upgrade the sum could not rise through play, so the mission completes
    // at once. The comparison also holds when the save is beyond the levels the settings offer.
    if (_currentTotal >= UpgradesTotal()) {
        SetCurrentValue(1);
    }
}

void DiamondMinesLevelMissionCondition::OnDeInitialize() {
    _watches.clear();
    _save.reset();
}

void DiamondMinesLevelMissionCondition::OnLevelChanged() {
    const auto save = _save.lock();
    // The sum is worked out afresh and compared with the fixed baseline. From a baseline of 1,
    // writing the same level again keeps 1 and does nothing, while one more level anywhere gives 2
    // and completes it.
    if (save && LevelSum(*save) > _currentTotal) {
        SetCurrentValue(1);
    }
}

Engine::Transform*
DiamondMinesLevelMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        // Without an island the caller's default is not used, unlike in the other camera searches
        // here.
        return nullptr;
    }
    IslandReceiver* library = set->GetResourceReceiverByName(kLibraryName);
    return library != nullptr ? &library->Transform() : defaultTarget;
}

RUNTIME_RECORD_CONVERSIONS(DedicatedUpgradeMissionCondition)
ENGINE_COMPONENT_TYPE(DedicatedUpgradeMissionCondition)
RUNTIME_RECORD_CONVERSIONS(DedicatedFactoryUpgradeMissionCondition)
ENGINE_COMPONENT_TYPE(DedicatedFactoryUpgradeMissionCondition)
RUNTIME_RECORD_CONVERSIONS(DedicatedWorkerUpgradeMissionCondition)
ENGINE_COMPONENT_TYPE(DedicatedWorkerUpgradeMissionCondition)
RUNTIME_RECORD_CONVERSIONS(GetUpgradeMissionCondition)
ENGINE_COMPONENT_TYPE(GetUpgradeMissionCondition)
RUNTIME_RECORD_CONVERSIONS(CollectTridentMissionCondition)
ENGINE_COMPONENT_TYPE(CollectTridentMissionCondition)
RUNTIME_RECORD_CONVERSIONS(DiamondMinesLevelMissionCondition)
ENGINE_COMPONENT_TYPE(DiamondMinesLevelMissionCondition)
RUNTIME_RECORD_CONVERSIONS(SellResourceMissionCondition)
ENGINE_COMPONENT_TYPE(SellResourceMissionCondition)
RUNTIME_RECORD_CONVERSIONS(UpgradeBigBuildingMissionCondition)
ENGINE_COMPONENT_TYPE(UpgradeBigBuildingMissionCondition)

void RegisterUpgradeMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<DedicatedUpgradeMissionCondition>();
    ComponentTypes::Register<DedicatedFactoryUpgradeMissionCondition>();
    ComponentTypes::Register<DedicatedWorkerUpgradeMissionCondition>();
    ComponentTypes::Register<GetUpgradeMissionCondition>();
    ComponentTypes::Register<CollectTridentMissionCondition>();
    ComponentTypes::Register<DiamondMinesLevelMissionCondition>();
}

// These two types are not registered by the function above, so both functions must run before all
// eight conditions are known to the component registry.
void RegisterSellAndBigUpgradeMissionConditionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<SellResourceMissionCondition>();
    ComponentTypes::Register<UpgradeBigBuildingMissionCondition>();
}

}  // namespace Game
