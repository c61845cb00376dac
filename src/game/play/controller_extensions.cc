/*
 * Fills in a left-button pointer event for the caller and leaves the action it is given unread.
 */
#include "game/play/controller_extensions.h"

namespace Loomwork::ControllerInput {

Engine::UI::PointerEventData
ControllerExtensions::ToPointerEventData(const Engine::Input::InputAction& /*context*/) {
    Engine::UI::PointerEventData eventData;
    eventData.button = Engine::UI::PointerEventData::InputButton::Left;
    return eventData;
}

}  // namespace Loomwork::ControllerInput
