/*
 * Holds the admission checks of the collector zones: one looks a collector's id up in a word list
 * cached on first use, the other consults the pickups already tracked before asking the base
 * class.
 */
#include "production/resource_collector_trigger.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/resource_storage.h"

namespace Game {

template class BehaviourTrigger<ResourceCollector>;

ResourceCollectorTrigger::ResourceCollectorTrigger()
    : _allowCollectorMask(ResourceStorage::PlayerMask) {}

const std::vector<std::string>& ResourceCollectorTrigger::AllowCollectorMask() {
    if (!_allowCollectorMaskWords) {
        std::vector<std::string> words;
        std::string::size_type start = 0;
        while (true) {
            const std::string::size_type space = _allowCollectorMask.find(' ', start);
            // When no space is left, npos - start still reaches past the end of the mask, so
            // substr takes the whole tail: "a b" gives "a" from start 0, then "b" from start 2.
            words.push_back(_allowCollectorMask.substr(start, space - start));
            if (space == std::string::npos) {
                break;
            }
            start = space + 1;
        }
        _allowCollectorMaskWords = std::move(words);
    }
    return *_allowCollectorMaskWords;
}

// The resource type makes no difference: the pose is the zone's own transform.
Engine::Transform& ResourceCollectorTrigger::GetPose(ResourceType) {
    return Transform();
}

bool ResourceCollectorTrigger::IsValid(ResourceCollector& collector) {
    const std::vector<std::string>& words = AllowCollectorMask();
    return std::find(words.begin(), words.end(), collector.Id()) != words.end();
}

bool ResourceMonoTrigger::IsValid(IBaseResource& pickup) {
    const auto& inside = Targets();
    // The tracked pickup has to pass as well, so checking it again while it is inside does not
    // reject it.
    const bool free = inside.empty()
                      || std::any_of(inside.begin(), inside.end(),
                                     [&](const auto& each) { return each.Get() == &pickup; });
    return free && BehaviourTargetedTrigger::IsValid(pickup);
}

RUNTIME_RECORD_CONVERSIONS(ResourceTrigger)

void RegisterResourceCollectorTriggerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceTrigger>();
    ComponentTypes::Register<ResourceMonoTrigger>();
}

}  // namespace Game
