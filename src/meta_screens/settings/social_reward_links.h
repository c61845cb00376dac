#pragma once

// The two social pages' buttons with their one-time rewards, as the settings screen and the
// social popup show them. A press gives the page's reward once (marked received first, then the
// product given with the hero as its source, its loot screen scheduled), reports the press with
// the screen's source and opens the page; back from the browser the scheduled loot screen shows
// (Discord's when both are scheduled). A press while its loot screen is scheduled does nothing.

#include <functional>
#include <string>

#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "settings/game_settings_fwd.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class StateSwitch;

class SocialRewardLinks {
public:
    // One page's button and its reward's views, any of them absent.
    struct Views {
        Engine::Ref<Loomwork::UI::LoomButton> Button;
        Engine::Ref<Engine::SceneObject> RewardLayout;
        Engine::Ref<StateSwitch> RewardState;
        Engine::Ref<Engine::UI::UIText> RewardAmount;
        Engine::Ref<Engine::UI::Image> RewardIcon;
    };

    // `source` is the analytics' name of the screen; with `hideReceivedLayout` a received
    // reward's layout hides (the popup), else it shows while the amount is above 0 (the settings).
    SocialRewardLinks(std::string source, bool hideReceivedLayout)
        : _source(std::move(source))
        , _hideReceivedLayout(hideReceivedLayout) {}

    // Wires the buttons (only while the settings turn the social pages on).
    void Wire(Views facebook, Views discord);

    // The amounts, icons, states and layouts of both rewards.
    void PrepareRewards();

    void Press(bool facebook);

    // Back from the browser: the scheduled loot screen, then `closed`; nothing scheduled, nothing.
    void ShowScheduledLoot(std::function<void()> closed);

    // The settings' social pages; null before the settings are ready.
    [[nodiscard]] static const SettingsRecords::SocialSettings* Settings();

    bool IsLootScheduled(bool facebook) const {
        return facebook ? _facebookLootScheduled : _discordLootScheduled;
    }

private:
    Views _facebook;
    Views _discord;
    std::string _source;
    bool _hideReceivedLayout;
    bool _facebookLootScheduled = false;
    bool _discordLootScheduled = false;
    Runtime::ScopedSubscription _facebookPressed;
    Runtime::ScopedSubscription _discordPressed;
};

}  // namespace Game
