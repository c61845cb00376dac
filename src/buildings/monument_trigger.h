#pragma once

// The zone of a monument built through its receiver: once the monument stands (the receiver is
// full) entering opens the monument blueprint screen of its type, and leaving closes it. The
// build itself is reported, with the seconds since upgrading it became possible and since the
// latest build or upgrade of any monument (-1 for none), and then recorded in the save, so the
// report measures the time to the previous monument.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_collector_trigger.h"
#include "settings/monument_settings.h"

namespace Game {

class MonumentTrigger final : public ResourceCollectorTrigger {
public:
    Game::MonumentType MonumentType() const { return _monumentType; }

    void Set(Game::MonumentType type, Engine::Ref<LimitedResourceReceiverBase> receiver) {
        _monumentType = type;
        _limitedResourceReceiver = std::move(receiver);
    }

    // Points the camera at the monument (for scene events).
    void TryShowMonument();

    // The monument stands: its receiver is full.
    bool IsActive() const { return _limitedResourceReceiver && _limitedResourceReceiver->IsFull(); }

    template <class Self = MonumentTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            ResourceCollectorTrigger::Fields<Self>(),
            std::tuple{Field("_monumentType", &Self::_monumentType),
                       Field("_limitedResourceReceiver", &Self::_limitedResourceReceiver)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void OnBuilt();

    Game::MonumentType _monumentType = Game::MonumentType::None;
    Engine::Ref<LimitedResourceReceiverBase> _limitedResourceReceiver;
    Runtime::ScopedSubscription _full;
};

RUNTIME_TYPE_NAME(MonumentTrigger, "Game.MonumentTrigger");

// The conversions of MonumentTrigger's fields compile once, in monument_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentTrigger);

}  // namespace Game
