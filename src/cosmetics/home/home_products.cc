#include "cosmetics/home/home_products.h"

#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(HomeRoomFactorySet)

}  // namespace Game
