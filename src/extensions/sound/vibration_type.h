/*
 * Defines the vibration kinds as 32-bit numbers and registers the type's name, while the member
 * names are listed in vibration_type.cc.
 */
#pragma once

// The vibration kinds of the vibrations service.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::LoomVibrations {

// The values are explicit and have gaps, so a kind's number is not its position: Peek is fourth
// but 10.
enum class VibrationType : std::int32_t {
    None = 0,
    Standard = 1,
    Alert = 2,
    Peek = 10,
    Pop = 11,
    Cancel = 12,
    TryAgain = 13,
    Failed = 14,
    NotificationSuccess = 100,
    NotificationWarning = 101,
    NotificationError = 102,
    ImpactLight = 103,
    ImpactMedium = 104,
    ImpactHeavy = 105,
    Selection = 106,
    ImpactSoft = 107,
};

RUNTIME_TYPE_NAME(VibrationType, "Loomwork.LoomVibrations.VibrationType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(VibrationType);

}  // namespace Loomwork::LoomVibrations
