/*
 * Runs AI workers as nested coroutines that carry resources from one kind of target to another.
 * ForType picks a behaviour, whose BehaviourRoutine passes its source kind, destination kind and
 * stopping rules to CollectResourses. That loop alternates loading and unloading, and each trip is
 * a WorkWithResources routine: find a target, walk there, stand still, and wait while the
 * predicate holds. The transfer itself is not done here; the routines switch the collector's ready
 * flag and watch the bag's contents change.
 */
#include "level/workers/ai_collector_behaviours.h"

#include <limits>

#include "platform/engine/transform.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"

namespace Game {

std::shared_ptr<AiCollectorBehaviour> AiCollectorBehaviour::ForType(AIResourceCollectorType type) {
    switch (type) {
    case AIResourceCollectorType::CoalOreQuarryCollector:
    case AIResourceCollectorType::SandQuarryCollector:
        return std::make_shared<QuarryBehaviour>();
    case AIResourceCollectorType::WaterCollector:
        return std::make_shared<WaterBehaviour>();
    case AIResourceCollectorType::LavaCarrierCollector:
        return std::make_shared<CarrierBehavior>();
    default:
        return std::make_shared<DefaultAiBehaviour>();
    }
}

void AiCollectorBehaviour::Initialize(AIResourceCollector& worker) {
    // Kept as a handle that turns false once the worker is destroyed, which is what ends the loop
    // in CollectResourses.
    _worker = Engine::Ref<AIResourceCollector>::From(&worker);
}

ResourceStorage* AiCollectorBehaviour::CollectorResourceStorage() const {
    return _worker ? _worker->CollectorResourceStorage() : nullptr;
}

void AiCollectorBehaviour::SetReadyToCollect(bool value) {
    if (_worker && _worker->Collector()) {
        _worker->Collector()->SetReadyToCollect(value);
    }
}

bool AiCollectorBehaviour::IsTargetReady(IAICollectorTarget& target) {
    return _worker && target.IsReady(_worker->GetResourceType(), *_worker);
}

// Loading needs free room and unloading needs stock. With room for 5 and 5 held, loading stops,
// while unloading goes on until 0 are left or the target is no longer ready.
bool AiCollectorBehaviour::WorkWithResourcesPredicate(IAICollectorTarget& target, bool collect) {
    ResourceStorage* bag = CollectorResourceStorage();
    // A bag can be had just through a live worker, so past this check `_worker` can be used
    // without another test.
    if (bag == nullptr) {
        return false;
    }
    const ResourceType type = _worker->GetResourceType();
    const bool bagAllows = collect ? bag->GetAvailablePlace(type) > 0 : bag->GetResource(type) > 0;
    return bagAllows && IsTargetReady(target);
}

bool AiCollectorBehaviour::WorkWithResourcesCollectPredicate() {
    ResourceStorage* bag = CollectorResourceStorage();
    return bag != nullptr && bag->GetAvailablePlace(_worker->GetResourceType()) > 0;
}

// Returns null when no candidate is ready. Squared distances order the same way as real ones and
// spare the root. Of two ready targets equally far away the first listed wins, because the
// comparison is strict.
IAICollectorTarget* AiCollectorBehaviour::NearestReady(const TargetList& kind) {
    IAICollectorTarget* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const Engine::Vector3 from = _worker->Transform().Position();
    for (IAICollectorTarget* candidate : kind()) {
        const float distance =
            (candidate->TargetComponent().Transform().Position() - from).SqrMagnitude();
        // Distance is compared first, so readiness is asked just of candidates closer than the
        // best so far.
        if (distance < best && IsTargetReady(*candidate)) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

Engine::Routine AiCollectorBehaviour::CollectResourses(
    TargetList sources, TargetList targets, WorkPredicate workPredicate, Predicate collectPredicate,
    Predicate sendPreficate, CustomTarget geSourceCustom, Predicate canWork) {
    while (_worker) {
        // Asked once per round, so a worker whose permission ends midway still finishes loading
        // and delivering. An empty `canWork` sets no limit.
        if (canWork && !canWork()) {
            co_return;
        }
        SetReadyToCollect(false);
        while (collectPredicate()) {
            co_yield WorkWithResources(true, sources, workPredicate, geSourceCustom);
        }
        // At least one delivery trip is made in each round, even when the loading loop was skipped
        // because the bag was already full; `sendPreficate` decides about further ones.
        do {
            co_yield WorkWithResources(false, targets, workPredicate, {});
        } while (sendPreficate());
    }
}

Engine::Routine AiCollectorBehaviour::WorkWithResources(bool collect, TargetList kind,
                                                        WorkPredicate predicate,
                                                        CustomTarget getTargetCustom) {
    IAICollectorTarget* target = nullptr;
    // Looks again every second until a target turns up, so the trip does not end for lack of one.
    while (true) {
        target = getTargetCustom ? getTargetCustom() : NearestReady(kind);
        if (target != nullptr) {
            break;
        }
        co_yield Engine::WaitForSeconds{1};
    }
    // Held by handle: the target may be destroyed while the worker walks or waits.
    auto held = Engine::Ref<Engine::Component>::From(&target->TargetComponent());
    const Engine::Vector3 point = target->GetTargetPoint(_worker->Transform().Position());
    co_yield _worker->MoveTo(point);
    co_yield nullptr;
    // An unreachable target ends the trip after a second's pause. The caller's loop may then start
    // a new trip, which chooses its target afresh; the pause keeps failed walks from repeating
    // without a break.
    if (!_worker->LastMoveReached()) {
        co_yield Engine::WaitForSeconds{1};
        co_return;
    }
    SetReadyToCollect(collect);
    if (held) {
        _worker->LookAt(held->Transform().Position());
    }
    // A worker without a collector counts as standing, otherwise this wait would never end for it.
    Engine::WaitUntil standing{[this] {
        return !_worker->Collector() || _worker->Collector()->StandingOnPlace();
    }};
    co_yield std::move(standing);
    // `held` is tested before the raw `target` pointer is used, so a target destroyed during the
    // work ends the wait instead of being read. The captured references stay valid because they
    // point into this suspended routine's own frame.
    Engine::WaitWhile working{[&held, target, &predicate, collect] {
        return held && predicate(*target, collect);
    }};
    co_yield std::move(working);
    // Off after loading and on after unloading; CollectResourses switches it off again when the
    // next round begins.
    SetReadyToCollect(!collect);
}

Engine::Routine DefaultAiBehaviour::BehaviourRoutine() {
    Worker()->SetWorking(true);
    co_yield CollectResourses(
        TargetsOf<AIResourceSource>(), TargetsOf<AIStorage>(),
        [this](IAICollectorTarget& target, bool collect) {
            return WorkWithResourcesPredicate(target, collect);
        },
        [this] { return WorkWithResourcesCollectPredicate(); }, [] { return false; });
}

Engine::Routine QuarryBehaviour::BehaviourRoutine() {
    Worker()->SetWorking(true);
    co_yield CollectResourses(
        TargetsOf<AIResourcePoint>(), TargetsOf<AIStorage>(),
        [this](IAICollectorTarget& target, bool collect) {
            return WorkWithResourcesPredicate(target, collect);
        },
        [this] { return WorkWithResourcesCollectPredicate(); }, [] { return false; });
}

// Resource points are the destination here and the source in QuarryBehaviour, so carriers can
// stock the points that quarry workers empty.
Engine::Routine CarrierBehavior::BehaviourRoutine() {
    Worker()->SetWorking(true);
    co_yield CollectResourses(
        TargetsOf<AIResourceMine>(), TargetsOf<AIResourcePoint>(),
        [this](IAICollectorTarget& target, bool collect) {
            return WorkWithResourcesPredicate(target, collect);
        },
        [this] { return WorkWithResourcesCollectPredicate(); }, [] { return false; });
}

bool WaterBehaviour::HoldsLittleWater() {
    ResourceStorage* bag = CollectorResourceStorage();
    // A missing bag counts as holding little. The limit itself is included: at exactly
    // `_minimalWaterValue` the worker still goes for water.
    return bag == nullptr || bag->GetResource(ResourceType::Water) <= _minimalWaterValue;
}

Engine::Routine WaterBehaviour::BehaviourRoutine() {
    // With a price of 5 the limit becomes 4, so water that cannot pay for one more bed sends the
    // worker to the well. A missing or empty price leaves the field's earlier value.
    const auto* price = GameSettings::Get().ProductsSettings().GetProductPrice("GrowEmitter", true);
    if (price != nullptr && !price->empty()) {
        // One crop bed's price, less one.
        _minimalWaterValue = price->front().Count() - 1;
    }
    AIResourceCollector* worker = Worker();
    auto canWork = [worker] {
        auto save = CurrentSaveArea<TradePortArea>();
        return save != nullptr && save->GetWorkerActivityTime(worker->EntityIdText()) > 0;
    };
    if (!canWork()) {
        co_yield GoHome();
        co_return;
    }
    worker->SetWorking(true);
    // The well returned by GetWaterWell takes the place of the mine list for loading, and a null
    // well is asked for again each second.
    co_yield CollectResourses(
        TargetsOf<AIResourceMine>(), TargetsOf<AIResourceTarget>(),
        [this](IAICollectorTarget& target, bool collect) {
            // While water is low the worker stays at the well even if the well is not ready. Above
            // the limit it keeps filling as long as the well is ready and the bag has room, so it
            // does not leave as soon as the limit is passed.
            if (collect) {
                return HoldsLittleWater()
                       || (IsTargetReady(target) && WorkWithResourcesCollectPredicate());
            }
            return WorkWithResourcesPredicate(target, false);
        },
        [this] { return HoldsLittleWater(); },
        [this] {
            // Unlike the other behaviours, which make one delivery trip per round, this one moves
            // from target to target until the bag holds no water.
            ResourceStorage* bag = CollectorResourceStorage();
            return bag != nullptr && bag->GetResource(ResourceType::Water) > 0;
        },
        [worker]() -> IAICollectorTarget* { return worker->GetWaterWell(); }, canWork);
    co_yield GoHome();
}

// The worker counts as working until it has walked back and turned to face forward; the working
// state is dropped after that.
Engine::Routine WaterBehaviour::GoHome() {
    AIResourceCollector* worker = Worker();
    co_yield worker->MoveTo(worker->InitialPosition());
    worker->Transform().SetForward(Engine::Vector3::Forward());
    worker->SetWorking(false);
    co_yield Engine::WaitForSeconds{1};
}

}  // namespace Game
