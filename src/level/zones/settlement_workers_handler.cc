/*
 * Keeps a settlement house, its worker or mine, and the save's worker record in step. OnEnable
 * brings back what the save links to the house or employs the default kind, and
 * SwitchResourceCollector later swaps one kind for another. GetSpecialResourceMine decides whether
 * a kind is served by a mine or by a walking worker, and most of the other methods branch on it.
 * Mine use is recorded in ProductionArea, while house links and counts per kind are in the
 * container from TradePortArea.
 */
#include "level/zones/settlement_workers_handler.h"

#include <algorithm>

#include "level/zones/zones_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {

std::string SettlementWorkersHandler::LevelName() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return location ? location->LevelName() : std::string();
}

SettlementWorkerContainer* SettlementWorkersHandler::Container() {
    std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
    // The container is looked up again only when the current save is a different object. The
    // pointer belongs to that save, which _save keeps alive, so the two must change together.
    if (save != _save) {
        _save = std::move(save);
        _container = _save ? &_save->GetSettlementWorkerContainer(LevelName()) : nullptr;
    }
    return _container;
}

std::shared_ptr<ISpecialResourceMine>
SettlementWorkersHandler::GetSpecialResourceMine(AIResourceCollectorType kind) {
    if (!_specialMinesFound) {
        // The search runs once, even if it finds nothing, so the supported kinds must be set
        // before the first call; later changes to them are not seen.
        _specialMinesFound = true;
        std::vector<std::shared_ptr<ISpecialResourceMine>> mines =
            IslandZoneServices::Current().SpecialResourceMines();
        for (AIResourceCollectorType supported : _supportedWorkerTypes) {
            auto first = std::find_if(mines.begin(), mines.end(), [supported](const auto& mine) {
                return mine->CollectorType() == supported;
            });
            if (first != mines.end()) {
                // With several mines of a kind the first one listed is kept, and a kind listed
                // twice changes nothing, because emplace does not overwrite.
                _specialResourceMines.emplace(supported, *first);
            }
        }
    }
    auto found = _specialResourceMines.find(kind);
    return found == _specialResourceMines.end() ? nullptr : found->second;
}

std::shared_ptr<ISpecialResourceMine>
SettlementWorkersHandler::FindSpecialMine(AIResourceCollectorType kind, const std::string& id) {
    std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>();
    for (auto& mine : IslandZoneServices::Current().SpecialResourceMines()) {
        if (mine->CollectorType() != kind) {
            continue;
        }
        // An empty id asks for a free mine, and without a save none counts as free. With an id
        // only the id has to match: a linked mine is already marked as in use by this very house,
        // so a test for being free would reject it.
        if (id.empty() ? save && !save->IsSpecialResourceMineActive(mine->Id()) && mine->IsActive()
                       : mine->Id() == id) {
            return mine;
        }
    }
    return nullptr;
}

ResourceType SettlementWorkersHandler::GetResourceType(AIResourceCollectorType kind) {
    if (auto mine = GetSpecialResourceMine(kind)) {
        return mine->MinedResourceType();
    }
    return IslandZoneServices::Current().CollectedResourceType(kind);
}

int SettlementWorkersHandler::GetVacanciesCount(AIResourceCollectorType kind) {
    // A special kind has one place. For other kinds this is the level's full limit and not the
    // number of places still open.
    return IsSpecialResourceCollector(kind)
               ? 1
               : GameSettings::Get().GetSettlementSameWorkersMaxCount(kind, LevelName());
}

bool SettlementWorkersHandler::IsResourceCollectorUnlocked(AIResourceCollectorType kind) {
    if (auto mine = GetSpecialResourceMine(kind)) {
        // Only locks and presence count here; whether the mine is taken or the limit reached is up
        // to IsResourceCollectorAvailable.
        return mine->IsUnlocked() && mine->IsActive();
    }
    IslandZoneServices& services = IslandZoneServices::Current();
    ResourceType type = services.CollectedResourceType(kind);
    // An ordinary kind needs somewhere to work: an unlocked quarry or at least one available
    // emitter of its resource.
    return services.IsQuarryUnlocked(type) || services.AvailableEmitterCount(type) > 0;
}

bool SettlementWorkersHandler::IsResourceCollectorAvailable(AIResourceCollectorType kind) {
    if (auto mine = GetSpecialResourceMine(kind)) {
        // The search for a free mine is the same one SwitchResourceCollector makes, so a true
        // result means there is a mine for it to link.
        std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>();
        return mine->IsUnlocked() && save && !save->IsSpecialResourceMineActive(mine->Id())
               && FindSpecialMine(kind, {}) != nullptr;
    }
    SettlementWorkerContainer* container = Container();
    // The count includes this house's own worker. With a limit of 3, two employed workers leave
    // room for one more and three leave none.
    return container != nullptr
           && container->GetSettlementWorkersCount(kind)
                  < GameSettings::Get().GetSettlementSameWorkersMaxCount(kind, LevelName());
}

bool SettlementWorkersHandler::ShouldHideWorkersChoose() const {
    // There is nothing to choose when the only supported kind is already the default. The size is
    // tested first, so front() is never called on an empty list.
    return _supportedWorkerTypes.size() == 1
           && _defaultResourceCollector != AIResourceCollectorType::UnemployedCollector
           && _supportedWorkerTypes.front() == _defaultResourceCollector;
}

SettlementWorkersHandler::Pose SettlementWorkersHandler::SpawnPose() {
    if (_workerSpawnPoint) {
        return {_workerSpawnPoint->Transform().Position(),
                _workerSpawnPoint->Transform().Rotation()};
    }
    // A missing spawn point is logged, and the worker starts at the house itself.
    Runtime::Console::LogError("Missing reference to _workerSpawnPoint in object '"
                               + SceneObject()->Name() + "'");
    return {Transform().Position(), Transform().Rotation()};
}

std::shared_ptr<ISettlementWorker>
SettlementWorkersHandler::CreateWorker(AIResourceCollectorType kind, const Pose& pose,
                                       const std::string& entityId) {
    // The worker becomes a sibling of the house and not its child; for a house at the scene root
    // the parent passed is null.
    Engine::Transform* parent = Transform().Parent();
    Engine::Ref<Engine::SceneObject> parentObject =
        parent != nullptr ? parent->SceneObject() : nullptr;
    return IslandZoneServices::Current().CreateResourceCollector(
        kind, pose.position, pose.rotation, parentObject.Get(), entityId, HouseId());
}

void SettlementWorkersHandler::SetActiveKind(AIResourceCollectorType kind) {
    if (kind == _activeResourceCollectorType) {
        return;
    }
    // The new kind is stored before the event, so listeners read the current value. The callers
    // set the kind before they create the worker or link the mine, so listeners cannot count on
    // finding either yet.
    _activeResourceCollectorType = kind;
    ActiveResourceCollectorTypeChanged.Raise(*this, kind);
}

void SettlementWorkersHandler::EmployDefaultWorker(const AIResourceCollectorType* replaced) {
    SettlementWorkerContainer* container = Container();
    SetActiveKind(_defaultResourceCollector);
    _resourceCollector = CreateWorker(_defaultResourceCollector, SpawnPose(), {});
    // Without a record or a worker nothing is written, so the house stays without a new link.
    if (container == nullptr || _resourceCollector == nullptr) {
        return;
    }
    if (_defaultResourceCollector != AIResourceCollectorType::UnemployedCollector) {
        _resourceCollector->SetHouse(this);
    }
    // The id of the new worker is saved so that the next OnEnable can bring the same one back.
    container->SetHouseLink(HouseId(), {_resourceCollector->EntityId(), _defaultResourceCollector});
    // A house that lost its mine is already counted under the old kind, so its count moves; a
    // first employment adds one.
    if (replaced != nullptr) {
        container->ReplaceSettlementWorker(*replaced, _defaultResourceCollector);
    } else {
        container->AddSettlementWorker(_defaultResourceCollector);
    }
}

void SettlementWorkersHandler::OnEnable() {
    // Being enabled again must not create a second worker, because the first one is kept while the
    // house is disabled.
    if (_resourceCollector || _linkedSpecialMine) {
        return;
    }
    SettlementWorkerContainer* container = Container();
    const ResourceCollectorContainer* link =
        container != nullptr ? container->GetHouseLink(HouseId()) : nullptr;
    if (link == nullptr) {
        EmployDefaultWorker(nullptr);
        return;
    }
    // The link is copied because EmployDefaultWorker overwrites the saved one and afterwards still
    // reads the replaced kind through the pointer it is given.
    ResourceCollectorContainer linked = *link;
    if (!IsSpecialResourceCollector(linked.type)) {
        SetActiveKind(linked.type);
        // The saved id brings back the known worker. Link and counts stay untouched, as they were
        // written when it was employed.
        _resourceCollector = CreateWorker(linked.type, SpawnPose(), linked.id);
        if (_resourceCollector) {
            _resourceCollector->SetHouse(this);
        }
        return;
    }
    _linkedSpecialMine = FindSpecialMine(linked.type, linked.id);
    if (_linkedSpecialMine == nullptr) {
        Runtime::Console::LogWarning("The house '" + HouseId()
                                     + "' was linked to the special mine '" + linked.id
                                     + "', which is not on the island: it employs its default "
                                       "kind again.");
        EmployDefaultWorker(&linked.type);
        return;
    }
    SetActiveKind(linked.type);
    // The save already has this mine as in use, so only the reference to the house has to be
    // restored.
    _linkedSpecialMine->SetHouse(this);
}

bool SettlementWorkersHandler::SwitchResourceCollector(AIResourceCollectorType kind) {
    // The check comes before any change, so a refused switch leaves worker, mine and save as they
    // were.
    if (!IsResourceCollectorAvailable(kind)) {
        Runtime::Console::LogError("The house '" + HouseId()
                                   + "' cannot employ a worker of the kind "
                                   + std::string(Runtime::EnumName(kind)) + " now.");
        return false;
    }
    std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>();
    // The old kind is remembered before SetActiveKind overwrites it, as the counts at the end need
    // it.
    AIResourceCollectorType replaced = _activeResourceCollectorType;
    Pose pose = SpawnPose();
    if (_resourceCollector) {
        // The place is read before the worker goes back to the pool, so that its successor appears
        // where it stood. A house that ran a mine uses the spawn pose.
        pose = {_resourceCollector->Position(), _resourceCollector->Rotation()};
        _resourceCollector->ResetEntityId();
        _resourceCollector->ReturnToPool();
        _resourceCollector->SetHouse(nullptr);
        _resourceCollector = nullptr;
    }
    if (_linkedSpecialMine) {
        // The old mine is released before a new one is sought, which makes it free for other
        // houses.
        save->SetSpecialResourceMineActive(_linkedSpecialMine->Id(), false);
        _linkedSpecialMine->SetHouse(nullptr);
        _linkedSpecialMine = nullptr;
    }
    SetActiveKind(kind);
    std::string linkId;
    if (IsSpecialResourceCollector(kind)) {
        // The availability check above has already required a save and found a free mine of this
        // kind.
        _linkedSpecialMine = FindSpecialMine(kind, {});
        _linkedSpecialMine->SetHouse(this);
        save->SetSpecialResourceMineActive(_linkedSpecialMine->Id(), true);
        linkId = _linkedSpecialMine->Id();
    } else {
        _resourceCollector = CreateWorker(kind, pose, {});
        if (_resourceCollector) {
            _resourceCollector->SetHouse(this);
            linkId = _resourceCollector->EntityId();
        }
    }
    SettlementWorkerContainer* container = Container();
    container->SetHouseLink(HouseId(), {linkId, kind});
    // One count moves between the kinds and the total stays the same: 3 and 1 become 2 and 2.
    container->ReplaceSettlementWorker(replaced, kind);
    return true;
}

RUNTIME_RECORD_CONVERSIONS(SettlementWorkersHandler)

void RegisterSettlementWorkersHandlerComponentTypes() {
    Engine::ComponentTypes::Register<SettlementWorkersHandler>();
}

}  // namespace Game
