/*
 * Holds two fully transparent colours, which differ in the colour a fade starts from.
 */
#pragma once

#include "platform/engine/color.h"

namespace Loomwork {

class Colors {
public:
    Colors() = delete;

    static constexpr Engine::Color TransparentWhite{1, 1, 1, 0};
    static constexpr Engine::Color TransparentBlack{0, 0, 0, 0};
};

}  // namespace Loomwork
