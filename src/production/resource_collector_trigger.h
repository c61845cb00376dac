#pragma once

// The zones around resource collectors:
// - ResourceCollectorTrigger: the base of every zone that reacts to a collector walking in
//   (emitters, receivers, world controls); it admits a collector whose id is one of the words of
//   its allow-mask, split once at single spaces and matched exactly.
// - ResourceTrigger: a zone (usually on a child of the character) that hands every pickup that
//   enters or leaves it to its collector.
// - ResourceMonoTrigger: the same, one pickup at a time.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource.h"
#include "production/resource_collector.h"
#include "production/resource_holder.h"
#include "world/behaviour_trigger.h"

namespace Game {

// The collectors' zones share one compiled base, in resource_collector_trigger.cc.
extern template class BehaviourTrigger<ResourceCollector>;

class ResourceCollectorTrigger : public BehaviourTrigger<ResourceCollector>,
                                 public IResourceHolder {
public:
    ResourceCollectorTrigger();

    // The mask's words, split on first use; later changes of the mask are not seen.
    const std::vector<std::string>& AllowCollectorMask();

    void SetAllowCollectorMask(std::string mask) { _allowCollectorMask = std::move(mask); }

    Engine::Transform& GetPose(ResourceType type) override;

    template <class Self = ResourceCollectorTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_allowCollectorMask", &Self::_allowCollectorMask)};
    }

protected:
    bool IsValid(ResourceCollector& collector) override;

private:
    // The player's storage mask (set by the constructor) unless the scene gives another.
    std::string _allowCollectorMask;
    std::optional<std::vector<std::string>> _allowCollectorMaskWords;
};

class ResourceTrigger : public BehaviourTargetedTrigger<IBaseResource, ResourceCollector> {
public:
    // The collector it hands its pickups to, as a character's template sets it.
    template <class Self = ResourceTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("_target", &Self::Target, &Self::SetTarget)};
    }
};

RUNTIME_TYPE_NAME(ResourceCollectorTrigger, "Game.ResourceCollectorTrigger");
RUNTIME_TYPE_NAME(ResourceTrigger, "Game.ResourceTrigger");

class ResourceMonoTrigger : public BehaviourTargetedTrigger<IBaseResource, ResourceCollector> {
protected:
    // Only while no pickup is tracked, or for the one tracked.
    bool IsValid(IBaseResource& pickup) override;
};

RUNTIME_TYPE_NAME(ResourceMonoTrigger, "Game.ResourceMonoTrigger");

// The conversions of ResourceTrigger's fields compile once, in resource_collector_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceTrigger);

}  // namespace Game
