/*
 * Defines the member list that vibration_type.h declares as kept elsewhere; a new kind must be
 * added here too.
 */
#include "extensions/sound/vibration_type.h"

namespace Loomwork::LoomVibrations {

RUNTIME_ENUM_MEMBERS(VibrationType, None, Standard, Alert, Peek, Pop, Cancel, TryAgain, Failed,
                     NotificationSuccess, NotificationWarning, NotificationError, ImpactLight,
                     ImpactMedium, ImpactHeavy, Selection, ImpactSoft)

}  // namespace Loomwork::LoomVibrations
