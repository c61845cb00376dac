/*
 * Lists the mode's enumerators for the runtime's enum traits, in value order.
 */
#include "extensions/scene/target_frame_rate_mode.h"

namespace Loomwork {

RUNTIME_ENUM_MEMBERS(TargetFrameRateMode, ClosedTo60Hz, ClosedTo90Hz, ClosedTo120Hz, LimitedTo60Hz,
                     LimitedTo90Hz, LimitedTo120Hz, MaxSupported)

}  // namespace Loomwork
