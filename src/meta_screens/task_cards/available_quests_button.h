#pragma once

// The HUD's available-quests button beside the task cards: a press queues the camera tour over
// the quest givers waiting on the island (the ship when none waits). The task-card panel places
// and shows it.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class AvailableQuestsButton final : public Engine::Behaviour {
public:
    void SetActive(bool active);
    // Queues the tour on the island's session (nothing without one).
    static void ShowAvailableQuests(bool shouldShowOnExit);

    void SetButton(Engine::Ref<Loomwork::UI::LoomButton> button);

    template <class Self = AvailableQuestsButton>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(AvailableQuestsButton, "AvailableQuestsButton")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AvailableQuestsButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AvailableQuestsButton);

}  // namespace Game
