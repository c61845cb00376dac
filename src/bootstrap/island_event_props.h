#pragma once
// The live events' props as the island's object views ask for them: the game manager's events
// controller followed (bound again when the manager makes a new one), its props-loaded and
// removed events passed on, and each view's skins read from the running event's props content
// (its `GameEventPropsObjectViews`).

#include <memory>
#include <string>
#include <vector>

#include "level/objects/object_view.h"
#include "platform/runtime/event.h"

namespace Game {

class GameEventsController;
class IGameEventsController;

class IslandEventProps final : public IEventPropsSource {
public:
    // Follows `controller`; a new one replaces the old one's subscriptions.
    void Bind(const std::shared_ptr<GameEventsController>& controller);

    bool IsEventPropsAvailable() const override;
    std::vector<ObjectViewSkinSettings>
    GetObjectViewSkinSettings(const std::string& id) const override;
    bool IsPropsLocked() const override;

private:
    void OnPropsContentLoaded(IGameEventsController& controller, const std::string& eventId);
    void OnEventRemoved(IGameEventsController& controller, const std::string& eventId);

    std::weak_ptr<GameEventsController> _controller;
    Runtime::ScopedSubscription _propsContentLoaded;
    Runtime::ScopedSubscription _eventRemoved;
};

}  // namespace Game
