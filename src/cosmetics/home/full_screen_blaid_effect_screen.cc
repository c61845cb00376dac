/*
 * Plays the shade's flash once the screen has loaded and closes the screen when it ends, or at
 * once when there is no shade.
 */
#include "cosmetics/home/full_screen_blaid_effect_screen.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void FullScreenBlaidEffectScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& input) {
    UIScreen::OnLoaded(input);
    // Holds a reference that is checked first, since the flash may end after the screen is gone.
    const auto close = [self = Engine::Ref<FullScreenBlaidEffectScreen>::From(this)] {
        if (self) {
            self->Close(Loomwork::UI::UntypedScreenValue{});
        }
    };
    if (!_shade) {
        close();
        return;
    }
    _shade->DoPlay(_duration, close);
}

RUNTIME_RECORD_CONVERSIONS(FullScreenBlaidEffectScreen)
ENGINE_COMPONENT_TYPE(FullScreenBlaidEffectScreen)

}  // namespace Game
