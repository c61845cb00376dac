#pragma once

// The colours of one podium place on an event's leaderboard page: each time the place is
// enabled it takes the running event's podium colours from the looks' page configuration (its
// base, its shadow and the two ends of its shine); without looks or without a configuration it
// keeps its template's colours.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Graphic;
}

namespace Loomwork::UI {
class LinearSimpleGradientImage;
}

namespace Game {

struct LeaderboarPageStyleConfig;

class GameEventLeaderboarPedestalStyle final : public Engine::Behaviour {
public:
    // Paints the place in the running event's podium colours.
    void ApplyStyle();
    // Paints the place in a configuration's podium colours.
    void ApplyStyle(const LeaderboarPageStyleConfig& style);

    const Engine::Ref<Loomwork::UI::LinearSimpleGradientImage>& Shine() const { return _shine; }

    const Engine::Ref<Engine::UI::Graphic>& Base() const { return _base; }

    const Engine::Ref<Engine::UI::Graphic>& Shadow() const { return _shadow; }

    template <class Self = GameEventLeaderboarPedestalStyle>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shine", &Self::_shine), Field("_base", &Self::_base),
                          Field("_shadow", &Self::_shadow)};
    }

protected:
    void OnEnable() override { ApplyStyle(); }

private:
    Engine::Ref<Loomwork::UI::LinearSimpleGradientImage> _shine;
    Engine::Ref<Engine::UI::Graphic> _base;
    Engine::Ref<Engine::UI::Graphic> _shadow;
};

RUNTIME_TYPE_NAME(GameEventLeaderboarPedestalStyle, "Game.GameEventLeaderboarPedestalStyle");

// The conversions of the style's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboarPedestalStyle);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventLeaderboarPedestalStyle);

}  // namespace Game
