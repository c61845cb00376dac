#pragma once

// The dot that marks new entries of the backpacks collection: it shows while the save holds
// entries the player has not opened the collection for, unless the scene hides it for good.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BackpackCollectionNotification final : public Engine::Behaviour {
public:
    // The dot shows exactly when `state` is true and the scene does not hide it.
    void SetState(bool state);

    // SetState from the save's new-in-collection flag.
    void UpdateNotificationState();

    bool Shown() const { return _notification && _notification->ActiveSelf(); }

    void SetParts(Engine::Ref<Engine::SceneObject> notification, bool forceHideNotification) {
        _notification = std::move(notification);
        _forceHideNotification = forceHideNotification;
    }

    template <class Self = BackpackCollectionNotification>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_notification", &Self::_notification),
                          Field("_forceHideNotification", &Self::_forceHideNotification)};
    }

protected:
    void Start() override { UpdateNotificationState(); }

private:
    Engine::Ref<Engine::SceneObject> _notification;
    bool _forceHideNotification = false;
};

RUNTIME_TYPE_NAME(BackpackCollectionNotification, "Game.BackpackCollectionNotification");

// The conversions of BackpackCollectionNotification's fields compile once, in
// backpack_collection_notification.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackpackCollectionNotification);

}  // namespace Game
