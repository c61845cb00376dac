#pragma once

// The island HUD's clans button: hidden until the clans' unlock mission is completed (shown at
// once when it already is, faded in over 0.2 s when it completes during play or when a
// configuration applied during play moves the unlock to a completed mission), not on a level
// that hides it or while the clans are off. The first time it shows, a player without a clan who
// never saw the clans screen gets it queued as an island action, once the clans manager has
// loaded the player's clan. Its badge is lit while the
// player has a clan and the chat is on. A click passes the clan house's gate and opens the clan
// chat while the badge is lit, else the clans screen, or says the clans are still starting.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class CanvasGroup;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {
class Mission;
}

namespace Game::Clans {

class ClansChatButton final : public Engine::Behaviour {
public:
    static constexpr float kWaitingAlertSeconds = 0.8f;
    static constexpr float kShowSeconds = 0.2f;

    // The manager exists, the clans are unlocked and on, the island runs and its level shows the
    // button.
    [[nodiscard]] bool CanBeShown() const;

    bool IsShown() const;

    bool IsBadgeActive() const;

    // The player is in a clan and the chat is on: the badge shows and a press opens the chat.
    [[nodiscard]] static bool IsChatOpenable();

    // Scene configuration.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                  Engine::Ref<Engine::SceneObject> chatBadge) {
        _button = std::move(button);
        _canvasGroup = std::move(canvasGroup);
        _chatBadge = std::move(chatBadge);
    }

    template <class Self = ClansChatButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_chatBadge", &Self::_chatBadge)};
    }

protected:
    void Start() override;
    // While unlocked and hidden: shows the button once the island lets it.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show(bool fadeIn);
    // The first showing's step: a player without a clan who never saw the clans screen gets it
    // queued, one with a clan has it recorded as seen.
    void RunFirstShowStep();
    void OnMissionCompleted(Mission& mission);
    // A configuration applied during play may have moved the unlock to a completed mission.
    void OnRemoteConfigReapplied();
    // Unlocked: the button fades in at the next update the island lets it show.
    void MarkReached();
    void UpdateBadge();
    void OnClicked();

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::SceneObject> _chatBadge;
    bool _reached = false;
    bool _fadeIn = false;
    bool _firstShowPending = false;
    Runtime::ScopedSubscription _missionCompleted;
    Runtime::ScopedSubscription _configReapplied;
    Runtime::ScopedSubscription _clicked;
    Runtime::ScopedSubscription _clanChanged;
};

RUNTIME_TYPE_NAME(ClansChatButton, "Game.Clans.ClansChatButton");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClansChatButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClansChatButton);

}  // namespace Game::Clans
