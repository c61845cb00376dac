#include "save/legacy_save_area.h"

#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_PART(LegacySaveArea)

}  // namespace Game
