#pragma once

// The payload of one choice button of a flag editor: the part it serves and, of the part
// types, the one its part names.

#include "settings/havenloft_types.h"

namespace Game {

struct HavenloftButtonData {
    HavenloftFlagPartType FlagPartType = HavenloftFlagPartType::None;
    HavenloftColorType ColorType = HavenloftColorType::LightBlue;
    HavenloftEmblemType EmblemType = HavenloftEmblemType::Emblem_1;
    HavenloftPatternType PatternType{};
    HavenloftBorderType BorderType{};

    bool operator==(const HavenloftButtonData&) const = default;
};

}  // namespace Game
