/*
 * Turns the animation event "PlaySfx" into one request to the feedbacks library, made only while
 * the sound is unmuted and a library instance exists.
 */
#include "hud/effects/game_event_product_preview_sound.h"

#include "hud/effects/feedbacks_library.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"

namespace Game {

void GameEventProductPreviewSound::PlaySfx() {
    if (_muteSfx) {
        return;
    }
    if (const Engine::Ref<FeedbacksLibrary>& library = FeedbacksLibrary::Instance()) {
        library->Play(library->EventPreviewItem(), nullptr, true);
    }
}

bool GameEventProductPreviewSound::ReceiveAnimationEvent(std::string_view function) {
    if (function != "PlaySfx") {
        return false;
    }
    // Counts as handled even when nothing plays, since the mute is tested inside PlaySfx.
    PlaySfx();
    return true;
}

RUNTIME_RECORD_CONVERSIONS(GameEventProductPreviewSound)
ENGINE_COMPONENT_TYPE(GameEventProductPreviewSound)

}  // namespace Game
