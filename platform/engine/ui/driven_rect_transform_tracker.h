#pragma once

// Marks which properties of which rectangles a component drives, so that an editor would show
// them as not editable by hand. The stand-in only records them.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/flags.h"

namespace Engine::UI {

enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchoredPositionZ = 1u << 3,
    AnchorMinX = 1u << 8,
    AnchorMinY = 1u << 9,
    AnchorMaxX = 1u << 10,
    AnchorMaxY = 1u << 11,
    SizeDeltaX = 1u << 12,
    SizeDeltaY = 1u << 13,
};

RUNTIME_FLAG_ENUM(DrivenTransformProperties)

class DrivenRectTransformTracker {
public:
    struct Entry {
        Ref<RectTransform> rect;
        DrivenTransformProperties properties;
    };

    void Add(Ref<RectTransform> rect, DrivenTransformProperties properties) {
        _entries.push_back({std::move(rect), properties});
    }

    void Clear() { _entries.clear(); }

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine::UI
