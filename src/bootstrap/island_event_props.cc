/*
 * Passes the current events controller's props on to the island's object views. EventProps binds
 * one lasting IslandEventProps to whichever controller is current, so its subscribers stay
 * attached when the controller is replaced. The controller is held weakly, and once it is gone the
 * queries answer false or an empty list.
 */
#include "bootstrap/island_event_props.h"

#include "bootstrap/island_world_object_services.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "level/objects/event_props_object_views.h"
#include "platform/engine/scene_object.h"

namespace Game {

void IslandEventProps::Bind(const std::shared_ptr<GameEventsController>& controller) {
    // Makes repeated calls with the same controller cheap and keeps them from subscribing twice.
    // An expired controller locks to null, so a new one never passes for it, even at the same
    // address.
    if (_controller.lock() == controller) {
        return;
    }
    _controller = controller;
    // The old subscriptions go first, so a null controller leaves none behind.
    _propsContentLoaded.Reset();
    _eventRemoved.Reset();
    if (controller) {
        _propsContentLoaded = controller->EventPropsContentLoaded.Subscribe(
            this, &IslandEventProps::OnPropsContentLoaded);
        _eventRemoved = controller->EventRemoved.Subscribe(this, &IslandEventProps::OnEventRemoved);
    }
}

bool IslandEventProps::IsEventPropsAvailable() const {
    const auto controller = _controller.lock();
    return controller && controller->IsEventPropsAvailable();
}

std::vector<ObjectViewSkinSettings>
IslandEventProps::GetObjectViewSkinSettings(const std::string& id) const {
    const auto controller = _controller.lock();
    const Engine::Ref<GameEventPropsContent> content =
        controller ? controller->GetActiveEventPropsContent()
                   : Engine::Ref<GameEventPropsContent>();
    const Engine::Ref<GameEventPropsObjectViews> views =
        content ? content->SceneObject()->GetComponent<GameEventPropsObjectViews>()
                : Engine::Ref<GameEventPropsObjectViews>();
    // A missing controller, content, component or view all end in an empty list.
    const ObjectViewSettings* view = views ? views->FindObjectView(id) : nullptr;
    return view != nullptr ? view->Skins() : std::vector<ObjectViewSkinSettings>();
}

bool IslandEventProps::IsPropsLocked() const {
    const auto controller = _controller.lock();
    return controller && controller->IsPropsLocked();
}

void IslandEventProps::OnPropsContentLoaded(IGameEventsController&, const std::string& eventId) {
    EventPropsContentLoaded.Raise(eventId);
}

void IslandEventProps::OnEventRemoved(IGameEventsController&, const std::string& eventId) {
    EventRemoved.Raise(eventId);
}

// Defined here, where IslandEventProps is a complete type, because destroying _eventProps needs
// its full definition.
IslandWorldObjectServices::IslandWorldObjectServices() = default;
IslandWorldObjectServices::~IslandWorldObjectServices() = default;

IEventPropsSource* IslandWorldObjectServices::EventProps() {
    const std::shared_ptr<GameEventsController> controller = GameEventsController::Current();
    if (!controller) {
        return nullptr;
    }
    if (!_eventProps) {
        _eventProps = std::make_unique<IslandEventProps>();
    }
    // Runs on each request, since this is where a replaced controller gets noticed. The returned
    // pointer stays owned by this object.
    _eventProps->Bind(controller);
    return _eventProps.get();
}

}  // namespace Game
