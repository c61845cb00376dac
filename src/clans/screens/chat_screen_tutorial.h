#pragma once

// The clan chat's one-time hint: a shade over the chat and a hint bubble at its anchor, the
// first time the chat shows a clan. The hint counts as seen in the save as soon as it shows, so
// that a player who leaves before dismissing it never sees it again, after a restart either;
// later calls only hide the shade. A tap on the shade hides the bubble, then the shade.

#include <tuple>

#include "clans/screens/clan_screen_tutorial.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RectTransform;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Clans {

class ChatScreenTutorial final : public Engine::Behaviour {
public:
    ClanTutorialState State() const { return _state; }

    // Shows the hint the first time only, marking it seen in the save; otherwise, and while the
    // component is disabled, hides the shade.
    void TryShow();

    // The bubble while it shows, else null.
    [[nodiscard]] Engine::Ref<ClanTutorialMessage> ShownHint() const;

    struct Parts {
        Engine::Ref<Loomwork::UI::LoomButton> shade{};
        Engine::Ref<Engine::UI::RectTransform> anchor{};
        Engine::Ref<ClanTutorialMessage> message{};
    };

    void SetParts(Parts parts);

    template <class Self = ChatScreenTutorial>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade), Field("_anchor", &Self::_anchor),
                          Field("_message", &Self::_message)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetShadeShown(bool shown);
    void Hide();

    Engine::Ref<Loomwork::UI::LoomButton> _shade;
    Engine::Ref<Engine::UI::RectTransform> _anchor;
    Engine::Ref<ClanTutorialMessage> _message;
    ClanTutorialState _state = ClanTutorialState::NotStarted;
    Runtime::ScopedSubscription _shadeClicked;
};

RUNTIME_TYPE_NAME(ChatScreenTutorial, "Game.Clans.ChatScreenTutorial");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChatScreenTutorial);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ChatScreenTutorial);

}  // namespace Game::Clans
