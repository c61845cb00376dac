#include "extensions/sound/haptic_feedback_type.h"

namespace Loomwork {

// Default shares LightImpact's value and reads as it.
RUNTIME_ENUM_MEMBERS(HapticFeedbackType, None, SoftLightImpact, LightImpact, MediumImpact,
                     HeavyImpact, RigidImpact, Success, Failure, Warning, Selection, SoftNoneImpact)

}  // namespace Loomwork
