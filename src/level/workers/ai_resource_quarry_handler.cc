/*
 * Joins three states that live apart: who is digging, kept in memory; the timer and an owed bag,
 * kept in the quarry's save record; and the worker linked to the house, known through the
 * settlement's record and the point. Entry leads through TryStart to StartTimer, Update watches
 * the saved time, and OnTimerEnd fills the bag or notes that it is owed. Changes of the link or of
 * the worker power arrive by subscriptions held between OnEnable and OnDisable. Steps that need
 * the save record look it up afresh and do nothing without it.
 */
#include "level/workers/ai_resource_quarry_handler.h"

#include <cmath>

#include "level/workers/workers_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/production_services.h"
#include "save/current_save.h"
#include "save/resource_storage_container.h"
#include "save/settlement_worker_container.h"
#include "save/timers_and_offers_area.h"
#include "save/trade_port_area.h"
#include "save/world_object_containers.h"
#include "settings/game_settings.h"
#include "ui/widgets/timer_formatter.h"
#include "world/gameplay_data.h"
#include "world/location.h"

namespace Game {

bool AiResourceQuarryHandler::IsUnlocked() const {
    return SceneObject()->ActiveInHierarchy();
}

std::string AiResourceQuarryHandler::HouseId() const {
    return _point ? _point->HouseId() : std::string();
}

const GameSettings::MineResourceSettings* AiResourceQuarryHandler::ResourceSettings() const {
    return GameSettings::Get().GetQuarryResourceSettings(_resourceType);
}

// The record belongs to the save area, not to the caller. The methods here fetch it for each use
// and do not keep the pointer, so they follow the current save.
QuarrySaveContainer* AiResourceQuarryHandler::Container() const {
    auto save = CurrentSaveArea<TimersAndOffersArea>();
    const std::string key = SaveKey();
    if (save == nullptr || key.empty()) {
        return nullptr;
    }
    return &save->GetContainer(key);
}

// For example, 120 s to a full bag at power 2 gives 60 s.
double AiResourceQuarryHandler::GetQuarryTime() const {
    const auto* settings = ResourceSettings();
    auto gameplay = GameplayData::Instance();
    if (settings == nullptr || !gameplay) {
        return 0;
    }
    const double seconds = settings->SecondsToFullBag();
    const double power =
        gameplay->GetUpgradeValue(HouseId(), UpgradeType::DedicatedWorkerPower).Value();
    // Written as "not greater than zero" so that NaN is caught too. The finite check covers a
    // power so small that the division overflows.
    if (!(seconds > 0) || !(power > 0) || !std::isfinite(seconds / power)) {
        return 0;
    }
    return seconds / power;
}

bool AiResourceQuarryHandler::HasTool(const ResourceCollector& collector) const {
    return collector.GetDamage(_upgradeType) > 0;
}

// Must come before Awake and OnEnable: the first installs the readiness condition on the point,
// the second subscribes to the power of the point's house.
void AiResourceQuarryHandler::SetParts(Parts parts) {
    _entityId = std::move(parts.entityId);
    _point = std::move(parts.point);
    _resourceType = parts.resourceType;
    _upgradeType = parts.upgradeType;
    _characterAction = parts.characterAction;
    _quarryVfx = parts.quarryVfx;
    _resourceReviveTimer = std::move(parts.resourceReviveTimer);
    _timer = std::move(parts.timer);
}

// Awake stores the first answer, and later calls return it, so the quarry keeps using the same
// settlement record even if the current location changes. Without a location the scene's name
// stands in.
std::string AiResourceQuarryHandler::LevelName() const {
    if (!_locationName.empty()) {
        return _locationName;
    }
    auto level = Location::Instance();
    return level ? level->LevelName() : SceneObject()->Scene().Name();
}

SettlementWorkerContainer* AiResourceQuarryHandler::WorkersContainer() const {
    auto save = CurrentSaveArea<TradePortArea>();
    return save != nullptr ? &save->GetSettlementWorkerContainer(LevelName()) : nullptr;
}

void AiResourceQuarryHandler::Awake() {
    _locationName = LevelName();
    ShowProgress(false);
    if (_point) {
        // The point keeps this condition, so it holds a checked handle instead of a bare pointer
        // and answers no once the quarry is gone. A worker without a collector or the right tool
        // is refused as well.
        _point->SetIsReadyCondition([handle = Engine::Ref<AiResourceQuarryHandler>::From(this)](
                                        AIResourceCollector& worker) {
            return handle && worker.Collector() && handle->HasTool(*worker.Collector());
        });
    }
    UpdateContainer();
}

// Compares the worker linked now with the one in the save record. An unchanged id leaves the timer
// alone, so a change in the number of workers elsewhere in the settlement does not cost this
// quarry its progress. A house with no link or an unemployed worker also leaves the record as it
// was.
void AiResourceQuarryHandler::UpdateContainer() {
    SettlementWorkerContainer* workers = WorkersContainer();
    QuarrySaveContainer* container = Container();
    if (workers == nullptr || container == nullptr || !_point) {
        return;
    }
    const ResourceCollectorContainer* link = workers->GetHouseLink(HouseId());
    if (link == nullptr || link->type == AIResourceCollectorType::UnemployedCollector) {
        return;
    }
    const std::string id = _point->LockForId();
    if (id.empty() || container->currentResourceCollector == id) {
        return;
    }
    // The timer belongs to a new worker: it starts over at the worker's next entry.
    _shouldRestartTimeOnInteraction = true;
    container->currentResourceCollector = id;
    container->timeContainer.UpdateLastIterationTime(0);
    RecomputeInterval();
}

// Changes only the length, so time already dug counts against the new interval. If 120 s of work
// goes from power 2 to 3 after 30 s, the interval drops from 60 s to 40 s and 10 s are left.
void AiResourceQuarryHandler::RecomputeInterval() {
    if (QuarrySaveContainer* container = Container()) {
        container->timeContainer.SetInterval(static_cast<float>(GetQuarryTime()));
    }
}

void AiResourceQuarryHandler::OnEnable() {
    BehaviourTrigger::OnEnable();
    // Starts from a clean slate, so enabling twice cannot leave two subscriptions behind.
    ReleaseSubscriptions();
    if (auto gameplay = GameplayData::Instance()) {
        _gameplayData = gameplay;
        _powerValue = &gameplay->GetUpgradeValue(HouseId(), UpgradeType::DedicatedWorkerPower);
        // The callback uses the bare this pointer, which is why OnDisable has to drop the
        // subscription.
        _powerSubscription =
            _powerValue->SubscribeOnChanged([this](float) { RecomputeInterval(); });
    }
    // The shared pointer keeps the save area alive for as long as the raw container pointer and
    // its subscription are held.
    _save = CurrentSaveArea<TradePortArea>();
    if (_save != nullptr) {
        _workers = &_save->GetSettlementWorkerContainer(LevelName());
        _workersSubscription = _workers->SettlementWorkersCountChanged.Subscribe(
            [this](std::int32_t) { UpdateContainer(); });
    }
}

// Only the state in memory is dropped. The timer's record stays in the save, and the countdown is
// watched again after the worker's next entry.
void AiResourceQuarryHandler::OnDisable() {
    BehaviourTrigger::OnDisable();
    ReleaseSubscriptions();
    _inside.clear();
    _resourceCollector = {};
    _countdownRunning = false;
}

// Each subscription is reset before the reference to the object that owns its event is let go.
void AiResourceQuarryHandler::ReleaseSubscriptions() {
    _powerSubscription.Reset();
    _gameplayData = {};
    _powerValue = nullptr;
    _workersSubscription.Reset();
    _save = nullptr;
    _workers = nullptr;
}

void AiResourceQuarryHandler::OnBeginInteraction(AIResourceCollector& worker) {
    _inside.insert(&worker);
    TryStart(worker);
}

void AiResourceQuarryHandler::TryStart(AIResourceCollector& worker) {
    QuarrySaveContainer* container = Container();
    if (!_inside.contains(&worker) || !_point || container == nullptr) {
        return;
    }
    const std::string linked = _point->LockForId();
    // Other workers may walk into the zone, but only the one the point is locked for can dig or
    // receive an owed bag.
    if (linked.empty() || linked != worker.EntityIdText()) {
        return;
    }
    container->currentResourceCollector = linked;
    // An owed bag is handed over at once, and this visit starts neither the animation nor a new
    // countdown.
    if (container->shouldGiveResources) {
        GiveResources(worker);
        return;
    }
    // Set before the timer starts, because OnTimerEnd decides by this reference whether anybody is
    // there to receive the bag.
    _resourceCollector = Engine::Ref<AIResourceCollector>::From(&worker);
    if (const auto& collector = worker.Collector()) {
        collector->StartAnimation(_characterAction, [this] {
            if (_quarryVfx != CustomVfxType::None) {
                ProductionServices::Current().CreateVfx(_quarryVfx, Transform().Position());
            }
        });
    }
    StartTimer();
    ShowProgress(true);
}

// Starts or resumes the countdown. The interval is recomputed first because the check for a usable
// dig time reads it from the record.
void AiResourceQuarryHandler::StartTimer() {
    QuarrySaveContainer* container = Container();
    if (container == nullptr) {
        return;
    }
    RecomputeInterval();
    if (!(container->timeContainer.Interval() > 0)) {
        // Workers come back again and again, so the error is logged once for each quarry object
        // and not at every entry.
        if (!_timeErrorLogged) {
            Runtime::Console::LogError("Quarry " + SceneObject()->Name()
                                       + " has no dig time for its resource");
            _timeErrorLogged = true;
        }
        return;
    }
    // A timer that is active and not marked for restart keeps its elapsed time, which is how a
    // worker who left early carries on.
    if (!container->timeContainer.IsActive() || _shouldRestartTimeOnInteraction) {
        _shouldRestartTimeOnInteraction = false;
        container->timeContainer.UpdateLastIterationTime(0);
    }
    _countdownRunning = true;
}

void AiResourceQuarryHandler::Update() {
    if (!_countdownRunning) {
        return;
    }
    QuarrySaveContainer* container = Container();
    if (container == nullptr) {
        _countdownRunning = false;
        return;
    }
    const TimeContainer& timer = container->timeContainer;
    const double interval = timer.Interval();
    const double left = interval - timer.Timer();
    // With an interval of 60 s and 15 s elapsed, 45 s are left and the progress is 1 - 45/60 =
    // 0.25.
    if (left > 0) {
        if (_resourceReviveTimer) {
            _resourceReviveTimer->SetProgress(static_cast<float>(1 - left / interval));
        }
        if (_timer) {
            float period = 0;
            _timer->SetText(Loomwork::Timer::TimerFormatter::ToTimerString(
                Runtime::TimeSpan::FromSeconds(left), Loomwork::Timer::TimerFormat::Short, period));
        }
        return;
    }
    // Cleared before the end is handled, so one countdown ends only once.
    _countdownRunning = false;
    OnTimerEnd();
}

void AiResourceQuarryHandler::OnTimerEnd() {
    QuarrySaveContainer* container = Container();
    if (container == nullptr) {
        return;
    }
    // Zeroing the time and raising the flag make the next dig last a full interval instead of
    // ending at once on the old time.
    container->timeContainer.UpdateLastIterationTime(0);
    _shouldRestartTimeOnInteraction = true;
    if (_resourceCollector) {
        // The local copy still names the worker if filling the bag makes it leave at once, since
        // StopDigging then clears the member.
        Engine::Ref<AIResourceCollector> worker = _resourceCollector;
        GiveResources(*worker);
        StopDigging();
    } else {
        // Nobody is digging, so the debt goes into the save, where it lasts until the linked
        // worker comes in.
        container->shouldGiveResources = true;
    }
}

void AiResourceQuarryHandler::GiveResources(AIResourceCollector& worker) {
    QuarrySaveContainer* container = Container();
    ResourceStorage* bag = worker.CollectorResourceStorage();
    if (container == nullptr || bag == nullptr) {
        return;
    }
    const int limit = bag->GetResourceLimit();
    if (limit == ResourceStorageContainer::kNoLimit) {
        // "Filling" a bag without a limit would hand out the largest count there is.
        Runtime::Console::LogError("Quarry " + SceneObject()->Name() + " cannot fill the bag of "
                                   + worker.EntityIdText() + ": the bag has no limit");
        return;
    }
    // Cleared only after the checks above, so an owed bag stays owed when there is no bag or no
    // limit to fill it to.
    container->shouldGiveResources = false;
    // The total counts every resource in the bag: with a limit of 10 and 4 pieces of any kind, 6
    // are added. A bag at or above its limit gets nothing.
    const int missing = limit - bag->GetResourcesTotal();
    if (missing > 0) {
        (void)bag->AddResource(_resourceType, missing);
    }
}

void AiResourceQuarryHandler::OnEndInteraction(AIResourceCollector& worker) {
    _inside.erase(&worker);
    // Another worker stepping out must not interrupt the one who is digging.
    if (_resourceCollector.Get() == &worker) {
        StopDigging();
    }
}

// Ends the worker's part only. The countdown keeps running, so time goes on after the worker has
// left.
void AiResourceQuarryHandler::StopDigging() {
    if (_resourceCollector && _resourceCollector->Collector()) {
        _resourceCollector->Collector()->StopAnimation();
    }
    _resourceCollector = {};
    ShowProgress(false);
}

// Both displays are optional, and a quarry may have either, both or neither.
void AiResourceQuarryHandler::ShowProgress(bool shown) {
    if (_resourceReviveTimer) {
        if (shown) {
            _resourceReviveTimer->ShowTimer();
        } else {
            _resourceReviveTimer->HideTimer();
        }
    }
    if (_timer) {
        _timer->SceneObject()->SetActive(shown);
    }
}

RUNTIME_RECORD_CONVERSIONS(AiResourceQuarryHandler)

void RegisterAiResourceQuarryHandlerComponentTypes() {
    Engine::ComponentTypes::Register<AiResourceQuarryHandler>();
}

}  // namespace Game
