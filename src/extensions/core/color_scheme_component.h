#pragma once

// Paints groups of UI graphics with the colours of a scheme: group i takes colour i of the
// scheme, groups beyond the scheme's colours keep theirs, missing or destroyed graphics are
// skipped. Setting a scheme recolours at once; without a scheme nothing is painted. The
// component paints its scheme when it wakes up. The scene lists the groups.

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "extensions/core/color_scheme.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Tarn::UI {

class ColorSchemeComponent : public Engine::Behaviour {
public:
    using GraphicCollection = std::vector<Engine::Ref<Engine::UI::MaskableGraphic>>;

    // The current scheme, or null without one.
    const Tarn::ColorScheme* ColorScheme() const { return _colorScheme ? &*_colorScheme : nullptr; }

    void SetColorScheme(Tarn::ColorScheme scheme) {
        _colorScheme = std::move(scheme);
        Refresh();
    }

    void SetColorSchemeWithoutRefresh(Tarn::ColorScheme scheme) {
        _colorScheme = std::move(scheme);
    }

    void Refresh();

    // Paints group `index` with colour `index` when the scheme has one; an index past the groups
    // is an index-out-of-range error.
    void RefreshColor(int index);

    // The colour of the group's first graphic; white for a group that is missing or empty, or
    // whose first graphic is gone.
    Engine::Color GetGraphicColor(int index) const;

    // Paints every live graphic of the group, no scheme involved; an index past the groups is
    // an index-out-of-range error.
    void SetGraphicsColor(int index, const Engine::Color& color);

    // Scene configuration: the groups, in colour order.
    const std::vector<GraphicCollection>& Graphics() const { return _graphic; }

    void SetGraphics(std::vector<GraphicCollection> groups) { _graphic = std::move(groups); }

    template <class Self = ColorSchemeComponent>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_graphic", &Self::_graphic)};
    }

protected:
    void Awake() override { Refresh(); }

private:
    std::vector<GraphicCollection> _graphic;
    std::optional<Tarn::ColorScheme> _colorScheme;
};

RUNTIME_TYPE_NAME(ColorSchemeComponent, "Tarn.UI.ColorSchemeComponent")
// The conversions of its groups compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ColorSchemeComponent);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ColorSchemeComponent);

}  // namespace Tarn::UI
