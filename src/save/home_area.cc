#include "save/home_area.h"

#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_PART(HomeArea)

}  // namespace Game
