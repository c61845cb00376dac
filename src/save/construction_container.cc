/*
 * Compiles in one place what construction_container.h only declares: the member names of its two
 * enums and the field conversions of its two records, so a new enumerator has to be added here as
 * well.
 */
#include "save/construction_container.h"

#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(ConstructionVisualType, IPipe, LPipe, ConveyorForward, ConveyorRight,
                     ConveyorLeft, ConveyorUp, ConveyorDown, BigQuarryConveyorForward,
                     BigQuarryConveyorRight, BigQuarryConveyorLeft, BigQuarryConveyorUp,
                     BigQuarryConveyorDown, BigTropicalConveyorForward, BigTropicalConveyorRight,
                     BigTropicalConveyorLeft, BigTropicalConveyorUp, BigTropicalConveyorDown)
RUNTIME_ENUM_MEMBERS(ConstructionFunction, Default, Start, End)

RUNTIME_RECORD_CONVERSIONS(ConstructionContainer)
RUNTIME_RECORD_CONVERSIONS(ConstructionLevelContainer)

}  // namespace Game
