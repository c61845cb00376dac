#pragma once

// The sound of a prize shown on the event store's preview, played when the shown object's clip
// calls "PlaySfx": the feedbacks library's preview record, with its pulse. A muted one is silent.

#include <string_view>
#include <tuple>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameEventProductPreviewSound final : public Engine::Behaviour,
                                           public Engine::IAnimationEventReceiver {
public:
    void SetMuted(bool muted) { _muteSfx = muted; }

    void PlaySfx();

    bool ReceiveAnimationEvent(std::string_view function) override;

    template <class Self = GameEventProductPreviewSound>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_muteSfx", &Self::_muteSfx)};
    }

private:
    bool _muteSfx = false;
};

RUNTIME_TYPE_NAME(GameEventProductPreviewSound, "Game.GameEventProductPreviewSound");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventProductPreviewSound);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventProductPreviewSound);

}  // namespace Game
