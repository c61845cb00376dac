#pragma once

// A content size fitter with a ceiling: after the engine's fit, an axis fitted to its content
// is kept at most `_maxWidth` / `_maxHeight` long. A ceiling of 0 or below, or an unconstrained
// axis, leaves the engine's fit.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class ContentSizeFitterExtended final : public Engine::UI::ContentSizeFitter {
public:
    // The own rect transform, found on first use.
    const Engine::Ref<Engine::UI::RectTransform>& RectTransform();

    float MaxWidth() const { return _maxWidth; }

    void SetMaxWidth(float value) { _maxWidth = value; }

    float MaxHeight() const { return _maxHeight; }

    void SetMaxHeight(float value) { _maxHeight = value; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class Self = ContentSizeFitterExtended>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_maxHeight", &Self::_maxHeight),
                          Field("_maxWidth", &Self::_maxWidth)};
    }

private:
    void Cap(int axis, FitMode mode, float maximum);

    Engine::Ref<Engine::UI::RectTransform> _rect;
    float _maxHeight = -1;
    float _maxWidth = -1;
};

RUNTIME_TYPE_NAME(ContentSizeFitterExtended, "Game.ContentSizeFitterExtended")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ContentSizeFitterExtended);

}  // namespace Game
