/*
 * Supplies the record conversions and component type that the layout's header declares as defined
 * elsewhere.
 */
#include "events_ui/game_event_store_product_content_layout.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(GameEventStoreProductContentLayout)
ENGINE_COMPONENT_TYPE(GameEventStoreProductContentLayout)

}  // namespace Game
