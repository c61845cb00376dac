#pragma once

// Layout stand-ins: a layout element states the least, preferred and flexible size of an element
// per axis (-1: not set), and a content-size fitter says, per axis, whether the element's size
// follows its preferred size. There is no layout pass: the stand-in keeps what was set, for the
// code that drives it.

#include <cstdint>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class LayoutElement final : public Behaviour {
public:
    float MinWidth() const { return _minWidth; }

    void SetMinWidth(float width) { _minWidth = width; }

    float MinHeight() const { return _minHeight; }

    void SetMinHeight(float height) { _minHeight = height; }

    float FlexibleWidth() const { return _flexibleWidth; }

    void SetFlexibleWidth(float weight) { _flexibleWidth = weight; }

    float FlexibleHeight() const { return _flexibleHeight; }

    void SetFlexibleHeight(float weight) { _flexibleHeight = weight; }

    float PreferredWidth() const { return _preferredWidth; }

    void SetPreferredWidth(float width) { _preferredWidth = width; }

    float PreferredHeight() const { return _preferredHeight; }

    void SetPreferredHeight(float height) { _preferredHeight = height; }

    template <class Self = LayoutElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("minWidth", &Self::_minWidth),
                          Field("minHeight", &Self::_minHeight),
                          Field("preferredWidth", &Self::_preferredWidth),
                          Field("preferredHeight", &Self::_preferredHeight),
                          Field("flexibleWidth", &Self::_flexibleWidth),
                          Field("flexibleHeight", &Self::_flexibleHeight)};
    }

private:
    float _minWidth = -1;
    float _minHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
};

RUNTIME_TYPE_NAME(LayoutElement, "Engine.UI.LayoutElement")

class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode : std::int32_t {
        Unconstrained = 0,
        MinSize = 1,
        PreferredSize = 2
    };

    FitMode HorizontalFit() const { return _horizontalFit; }

    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }

    FitMode VerticalFit() const { return _verticalFit; }

    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

RUNTIME_TYPE_NAME(ContentSizeFitter, "Engine.UI.ContentSizeFitter")

}  // namespace Engine::UI
