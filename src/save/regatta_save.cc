/*
 * Compiles the race records' conversions in one place and recognises ids that name nothing.
 */
#include "save/regatta_save.h"

#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(RegattaSave)
RUNTIME_RECORD_CONVERSIONS(RegattaMissionRecord)

bool IsEmptyRegattaId(const std::optional<std::string>& id) {
    // The missing id is tested first, since the later tests dereference it.
    return !id || id->empty() || *id == RegattaMissionRecord::kEmptyGuid;
}

}  // namespace Game
