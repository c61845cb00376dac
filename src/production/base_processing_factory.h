#pragma once

// The root of every production building as other features see it (missions, farms, the
// converting factory's screen, companions): what it consumes and produces, how much it holds,
// where the camera looks, and the events of a batch starting and being delivered.
//
// Also the pieces that production buildings share: the steps an animator or actor plays
// (ResourceProcessingFactoryAction), the actor whose routine a factory waits for, and IFillable,
// which delivery receivers ask before they hand a unit over.

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

// The steps of a batch; the animator trigger of a step is its name.
enum class ResourceProcessingFactoryAction : std::int32_t {
    InputResource = 0,
    StartWork = 1,
    Process = 2,
    StopWork = 3,
};

RUNTIME_TYPE_NAME(ResourceProcessingFactoryAction, "Game.ResourceProcessingFactoryAction");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ResourceProcessingFactoryAction);

// A character that plays a factory's steps; the factory goes on when the step's routine ends.
class ResourceProcessingFactoryActor : public Engine::Behaviour {
public:
    virtual Engine::Routine DoAction(ResourceProcessingFactoryAction action) = 0;
};

RUNTIME_TYPE_NAME(ResourceProcessingFactoryActor, "Game.ResourceProcessingFactoryActor");

// A building that can take one more delivered unit.
class IFillable {
public:
    virtual bool CanBeFilled() const = 0;

protected:
    ~IFillable() = default;
};

class ResourceStorage;

// The input, output and buffer storages of a building that converts one resource into another.
struct ProcessingStorages {
    Engine::Ref<ResourceStorage> from = {};
    Engine::Ref<ResourceStorage> to = {};
    Engine::Ref<ResourceStorage> buffer = {};
};

// The factor on production time of `type` from the gameplay values (never above 1); 1 without
// them. Factories and mines scale their intervals by it.
float ProduceTimeMultiplier(ResourceType type);

// A capacity value as a storage limit: truncated and kept within [0, the largest int]; 0 for a
// value that is not a number.
int CapacityLimit(float value);

// The seconds of one conversion at the production settings' rate of `to` (60 / resources per
// minute); 0, meaning no production, when the entry is missing or its rate is not a positive
// finite number.
float ConversionInterval(ResourceType to);

class BaseProcessingFactory : public Engine::Behaviour {
public:
    // A batch started.
    Runtime::Event<> OnStartProcess;
    // A batch was delivered (online, and on request for batches credited offline).
    Runtime::Event<> OnFinishedProcess;

    // The produced type: the first target type (Money without one).
    virtual ResourceType GetResourceType() const;

    virtual std::vector<ResourceType> SourceResourceTypes() const = 0;

    virtual std::vector<ResourceType> TargetResourceTypes() const = 0;

    // Credits the time since the last batch.
    virtual void ProcessOfflineResources(bool useFinishEvent) = 0;

    // The units inside the building.
    virtual int GetResourceCount() const = 0;

    // The camera target set, else the factory's own transform.
    Engine::Transform& CameraTarget() const;

    void SetCameraTarget(Engine::Ref<Engine::SceneObject> target) {
        _cameraTarget = std::move(target);
    }

    // Extra output units per batch of `type` from the gameplay values; 0 without them.
    static int GetFactoryProduceBonus(ResourceType type);

    void InvokeStartProcess() { OnStartProcess.Raise(); }

    void InvokeFinishedProcess() { OnFinishedProcess.Raise(); }

    template <class Self = BaseProcessingFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_cameraTarget", &Self::_cameraTarget)};
    }

private:
    Engine::Ref<Engine::SceneObject> _cameraTarget;
};

RUNTIME_TYPE_NAME(BaseProcessingFactory, "Game.BaseProcessingFactory");

}  // namespace Game
