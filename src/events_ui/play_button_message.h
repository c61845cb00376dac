#pragma once

// A hint bubble pointing at a play button: it pops in, stays three seconds and shrinks away.
// The lottery's board shows it when a tap finds a cell with nothing to give.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Game {

class PlayButtonMessage final : public Engine::Behaviour {
public:
    // Pops in after 0.15 s and away 3 s later, on real time; a second call starts it again.
    void ShowPlayButtonHint();
    // Gone at once.
    void Hide();
    // Transparent and shrunk to nothing.
    void Clear();

    [[nodiscard]] const Engine::Ref<Engine::UI::CanvasGroup>& Bubble() const {
        return _hintMessageBubble;
    }

    template <class Self = PlayButtonMessage>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_hintMessageBubble", &Self::_hintMessageBubble)};
    }

protected:
    void OnEnable() override { Clear(); }

    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _hintMessageBubble;
};

RUNTIME_TYPE_NAME(PlayButtonMessage, "Game.PlayButtonMessage");
// The conversions of its field compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayButtonMessage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PlayButtonMessage);

}  // namespace Game
