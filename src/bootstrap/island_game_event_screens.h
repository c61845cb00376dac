#pragma once

// The live events' screens on the island: the full-size main event screen, the challenge events'
// leaderboard screen and golden-ticket screen, the super-premium popup, the ended,
// forced-completion and info screens. The middle-sized and short main screens are not there yet.

#include <functional>
#include <string>

#include "events/game_event_screens.h"

namespace Game {

class IslandGameEventScreens : public GameEventScreens {
public:
    bool ShowMainScreen(const std::string& screenKey, const GameEventScreenParameters& parameters,
                        std::function<void()> shown, std::function<void()> closed) override;
    bool IsMainScreenOpen() const override;
    bool IsMainScreenOpenedByGame() const override;
    bool CloseMainScreen(std::function<void()> closed) override;
    bool ShowEndedScreen(std::function<void()> closed) override;
    bool IsEndedScreenOpen() const override;
    bool ShowForcedCompletionScreen(bool useAsEndScreen, std::function<void()> closed) override;
    bool IsForcedCompletionScreenOpen() const override;
    bool ShowGoldenTicketScreen() override;
    bool IsGoldenTicketScreenOpen() const override;
    bool ShowInfoScreen() override;
    bool ShowSuperPremiumPopup(const std::string& productId,
                               IAPPremiumPassType premiumType) override;
};

}  // namespace Game
