#pragma once

// The inbox's badge: shown while any letter is unread or unclaimed. It follows the inbox's
// syncs that changed something and every claim; reading a letter alone leaves it.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class UnreadMailNotificator final : public Engine::Behaviour {
public:
    const Engine::Ref<Engine::SceneObject>& NotificatorIcon() const { return _notificatorIcon; }

    template <class Self = UnreadMailNotificator>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("notificatorIcon", &Self::_notificatorIcon)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateIcon();

    Engine::Ref<Engine::SceneObject> _notificatorIcon;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(UnreadMailNotificator, "Game.UnreadMailNotificator");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnreadMailNotificator);

// Registers the mail screens' component types, so that scene files can name them.
void RegisterMailScreensComponentTypes();

}  // namespace Game
