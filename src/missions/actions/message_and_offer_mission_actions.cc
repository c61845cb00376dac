/*
 * Runs three mission steps: one puts up a message bubble and remembers where, one asks that step
 * to take it down, and one passes an offer type to the mission services. The remembered anchor
 * links show and hide: it is set after a show, cleared by a hide, and decides whether a hide
 * reaches the buildings services.
 */
#include "missions/actions/message_and_offer_mission_actions.h"

#include "buildings/buildings_services.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"

namespace Game {

void ShowMessageMissionAction::Execute() {
    Engine::Ref<Engine::SceneObject> anchor = _anchor ? _anchor : SceneObject();
    if (!anchor || anchor->IsDestroyed()) {
        return;
    }
    // A bubble still up from an earlier show goes first, so that one hide takes the last one.
    HideMessage();
    BuildingsServices::Current().ShowMessageBubble(anchor->Transform(), _messageKey, {});
    // Stored last, because HideMessage reads and clears this field for the earlier bubble.
    _message = std::move(anchor);
}

void ShowMessageMissionAction::HideMessage() {
    if (HasMessage()) {
        BuildingsServices::Current().HideMessageBubble(_message->Transform());
    }
    // Cleared even if the anchor was destroyed and no hide was sent.
    _message = {};
}

void HideMessageMissionAction::Execute() {
    if (_showAction && !_showAction->IsDestroyed()) {
        _showAction->HideMessage();
    }
}

void ForceCreateOfferMissionAction::Execute() {
    MissionServices::Current().SetForceCreateOffer(_type);
}

RUNTIME_RECORD_CONVERSIONS(ShowMessageMissionAction)
RUNTIME_RECORD_CONVERSIONS(HideMessageMissionAction)
RUNTIME_RECORD_CONVERSIONS(ForceCreateOfferMissionAction)

void RegisterMessageAndOfferMissionActionsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ShowMessageMissionAction>();
    ComponentTypes::Register<HideMessageMissionAction>();
    ComponentTypes::Register<ForceCreateOfferMissionAction>();
}

}  // namespace Game
