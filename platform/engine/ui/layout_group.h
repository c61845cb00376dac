#pragma once

// A layout group: padding around children that a layout pass would arrange. The stand-in has no
// layout engine; it keeps the padding and counts the layout calls, and LayoutRebuilder records
// which rectangles were rebuilt or marked, so callers that must lay out can be checked.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const RectOffset&) const = default;

    template <class Self = RectOffset>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("left", &Self::left),
                          Runtime::Field("right", &Self::right), Runtime::Field("top", &Self::top),
                          Runtime::Field("bottom", &Self::bottom)};
    }
};

class LayoutGroup : public Behaviour {
public:
    const RectOffset& Padding() const { return _padding; }

    void SetPadding(const RectOffset& padding) { _padding = padding; }

    // The group's own record, for changing one side in place.
    RectOffset& EditPadding() { return _padding; }

    void SetLayoutHorizontal() { ++_horizontalLayouts; }

    void SetLayoutVertical() { ++_verticalLayouts; }

    int HorizontalLayoutCount() const { return _horizontalLayouts; }

    int VerticalLayoutCount() const { return _verticalLayouts; }

    template <class Self = LayoutGroup>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("enabled", &Self::Enabled, &Self::SetEnabled),
                          Runtime::Property("padding", &Self::Padding, &Self::SetPadding)};
    }

private:
    RectOffset _padding;
    int _horizontalLayouts = 0;
    int _verticalLayouts = 0;
};

RUNTIME_TYPE_NAME(LayoutGroup, "Engine.UI.LayoutGroup")

class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void MarkLayoutForRebuild(RectTransform& rect);

    // Since start-up, in call order.
    static const std::vector<Ref<RectTransform>>& ForcedRebuilds();
    static const std::vector<Ref<RectTransform>>& MarkedRebuilds();
};

// The conversions of LayoutGroup's fields compile once, in layout_group.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LayoutGroup);

}  // namespace Engine::UI
