#pragma once

// The work loops of workers. A behaviour is a plain object that each worker gets its own copy of
// (ForType); its routine runs as the worker's behaviour routine:
//
//   forever: stop when the worker may not work; collector not ready to collect;
//            while the bag has room: one visit to a source (collecting);
//            one visit to a destination (delivering), repeated while the send rule holds.
//
// One visit: the nearest target of the kind that is ready for the worker (or the behaviour's own
// choice); none: wait 1 s and look again. Walk there and let a frame pass; a missed walk costs
// 1 s and ends the visit. Reached: the collector may collect only while collecting, the worker
// faces the target, waits until it stands still and then while the work rule holds (the bag has
// room, or still holds some, and the target stays ready); then the flag is flipped.
//
// Kinds: default workers harvest sources into storages, quarry workers take their house's point
// into storages, carriers take from mines to house points, water workers take water from their
// well to crop beds while their paid activity lasts.

#include <functional>
#include <memory>
#include <vector>

#include "level/workers/ai_collector_targets.h"
#include "level/workers/ai_resource_collector.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "settings/resource_collector_settings.h"

namespace Game {

class AiCollectorBehaviour {
public:
    // A worker's candidates of one kind of target, in registry order.
    using TargetList = std::function<std::vector<IAICollectorTarget*>()>;
    using WorkPredicate = std::function<bool(IAICollectorTarget&, bool collect)>;
    using Predicate = std::function<bool()>;
    using CustomTarget = std::function<IAICollectorTarget*()>;

    virtual ~AiCollectorBehaviour() = default;

    // A new behaviour of the worker kind's prototype; the default one for other kinds.
    static std::shared_ptr<AiCollectorBehaviour> ForType(AIResourceCollectorType type);

    void Initialize(AIResourceCollector& worker);

    virtual Engine::Routine BehaviourRoutine() = 0;

    // The instances of a registry as targets.
    template <class T>
    static TargetList TargetsOf() {
        return [] {
            const auto& instances = T::GetInstances();
            return std::vector<IAICollectorTarget*>(instances.begin(), instances.end());
        };
    }

protected:
    AIResourceCollector* Worker() const { return _worker.Get(); }

    ResourceStorage* CollectorResourceStorage() const;

    void SetReadyToCollect(bool value);

    bool IsTargetReady(IAICollectorTarget& target);

    bool WorkWithResourcesPredicate(IAICollectorTarget& target, bool collect);

    bool WorkWithResourcesCollectPredicate();

    Engine::Routine CollectResourses(TargetList sources, TargetList targets,
                                     WorkPredicate workPredicate, Predicate collectPredicate,
                                     Predicate sendPreficate, CustomTarget geSourceCustom = {},
                                     Predicate canWork = {});

    Engine::Routine WorkWithResources(bool collect, TargetList kind, WorkPredicate predicate,
                                      CustomTarget getTargetCustom);

private:
    IAICollectorTarget* NearestReady(const TargetList& kind);

    Engine::Ref<AIResourceCollector> _worker;
};

// Sources to harvest, storages to fill.
class DefaultAiBehaviour final : public AiCollectorBehaviour {
public:
    Engine::Routine BehaviourRoutine() override;
};

// The house's quarry point, storages to fill.
class QuarryBehaviour final : public AiCollectorBehaviour {
public:
    Engine::Routine BehaviourRoutine() override;
};

// Mines to take from, house points to bring to.
class CarrierBehavior final : public AiCollectorBehaviour {
public:
    Engine::Routine BehaviourRoutine() override;
};

// The well to take water from, crop beds to water. It takes water while it holds no more than
// one bed's price less one, and delivers while any is left; a worker whose paid activity is over
// walks back to where it started and waits.
class WaterBehaviour final : public AiCollectorBehaviour {
public:
    Engine::Routine BehaviourRoutine() override;

    int MinimalWaterValue() const { return _minimalWaterValue; }

private:
    Engine::Routine GoHome();
    bool HoldsLittleWater();

    int _minimalWaterValue = 10;
};

}  // namespace Game
