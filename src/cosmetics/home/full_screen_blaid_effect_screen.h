#pragma once

// A screen that plays one full-screen flash of its shade for its duration of game time and closes
// itself; a duration of 0 or less closes it as soon as it has loaded.

#include <tuple>

#include "hud/ui_baid.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class FullScreenBlaidEffectScreen final
    : public Loomwork::UI::UIScreen<FullScreenBlaidEffectScreen> {
public:
    // Scene configuration: how long the flash plays.
    void SetDuration(float seconds) { _duration = seconds; }

    template <class Self = FullScreenBlaidEffectScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade), Field("_duration", &Self::_duration)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& input) override;

private:
    Engine::Ref<UIBaid> _shade;
    float _duration = 1;
};

RUNTIME_TYPE_NAME(FullScreenBlaidEffectScreen, "Game.FullScreenBlaidEffectScreen");

// The conversions of the fields compile once, in full_screen_blaid_effect_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FullScreenBlaidEffectScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FullScreenBlaidEffectScreen);

}  // namespace Game
