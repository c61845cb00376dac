#pragma once

// The HUD's social widget: its badge lit while a social page's reward is still to be received,
// and a tap that queues the social popup. The session decides when the widget shows.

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

class ButtonWithBadgeExtended;

class SocialSubscribtionButton final : public Engine::Behaviour {
public:
    // The badge follows the save's social notice, animated or at once.
    void UpdateView(bool animated);

    bool IsBadgeActive() const { return _isBadgeActive; }

    // Raised after each view update, with the button.
    static Runtime::Event<const SocialSubscribtionButton&>& ViewUpdated();

    template <class Self = SocialSubscribtionButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_badgeButton", &Self::_badgeButton)};
    }

protected:
    void Start() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<ButtonWithBadgeExtended> _badgeButton;
    Runtime::ScopedSubscription _clicked;
    bool _isBadgeActive = false;
};

RUNTIME_TYPE_NAME(SocialSubscribtionButton, "Game.SocialSubscribtionButton");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SocialSubscribtionButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SocialSubscribtionButton);

}  // namespace Game
