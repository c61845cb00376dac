/*
 * Compiles the record part for the keys kept as read.
 */
#include "save/pending_area_keys.h"

#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_PART(PendingAreaKeys)

}  // namespace Game
