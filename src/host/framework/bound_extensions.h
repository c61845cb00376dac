#pragma once

#include "host/framework/loomwork_vector_extensions.h"
#include "platform/engine/bounds.h"

namespace Loomwork {

class BoundExtensions {
public:
    BoundExtensions() = delete;

    // The centre and the size (twice the extents, which may overflow) are finite.
    static bool IsFinite(const Engine::Bounds& bounds) {
        return VectorExtensions::IsFinite(bounds.center)
               && VectorExtensions::IsFinite(bounds.Size());
    }
};

}  // namespace Loomwork
