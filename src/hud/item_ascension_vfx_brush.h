#pragma once

// Colours the item ascension effect after a rarity's colour scheme: the border light, the corners
// dark, the triangle the base colour.

#include <tuple>

#include "extensions/core/color_scheme.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ItemAscensionVfxBrush final : public Engine::Behaviour {
public:
    void SetColors(const Tarn::ColorScheme& colors);

    void SetParts(Engine::Ref<Engine::UI::Image> border, Engine::Ref<Engine::UI::Image> corners,
                  Engine::Ref<Engine::UI::Image> triangle) {
        _border = std::move(border);
        _corners = std::move(corners);
        _triangle = std::move(triangle);
    }

    template <class Self = ItemAscensionVfxBrush>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_border", &Self::_border), Field("_corners", &Self::_corners),
                          Field("_triangle", &Self::_triangle)};
    }

private:
    Engine::Ref<Engine::UI::Image> _border;
    Engine::Ref<Engine::UI::Image> _corners;
    Engine::Ref<Engine::UI::Image> _triangle;
};

RUNTIME_TYPE_NAME(ItemAscensionVfxBrush, "ItemAscensionVfxBrush")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemAscensionVfxBrush);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ItemAscensionVfxBrush);

}  // namespace Game
