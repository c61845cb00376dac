#pragma once

// The live events' own screens, which sit above the events: the main event screen (one of four
// scenes), the ended screen, the forced-completion screen, the info screen, the super-premium
// popup and the challenge events' golden-ticket screen. Every hook reports
// whether it opened; the base answers mean "not there": nothing opens and no callback runs, so
// the controller goes on as if the player had closed it at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game {

enum class GameEventScreenSectionType : std::int32_t;
enum class IAPPremiumPassType : std::int32_t;

// What the main event screen opens with.
struct GameEventScreenParameters {
    bool shouldShowInfoPopup = false;
    bool isEventStart = false;
    std::optional<GameEventScreenSectionType> targetPage;
    std::string itemId;
    bool isOpenedByGame = false;
};

class GameEventScreens {
public:
    virtual ~GameEventScreens() = default;

    // The registered screens, or the base answers when none are.
    static GameEventScreens& Current();
    static void SetCurrent(std::shared_ptr<GameEventScreens> screens);

    // Opens the main screen of the scene `screenKey`; `shown` runs once it shows, `closed` once
    // it closes.
    virtual bool ShowMainScreen(const std::string& screenKey,
                                const GameEventScreenParameters& parameters,
                                std::function<void()> shown, std::function<void()> closed) {
        (void)screenKey;
        (void)parameters;
        (void)shown;
        (void)closed;
        return false;
    }

    // One of the four main screens is open; it was opened by the game, not the player.
    virtual bool IsMainScreenOpen() const { return false; }

    virtual bool IsMainScreenOpenedByGame() const { return false; }

    // Closes the open main screen at once; `closed` runs once it has closed. False (and no
    // callback) when none is open.
    virtual bool CloseMainScreen(std::function<void()> closed) {
        (void)closed;
        return false;
    }

    // The ended screen; `closed` runs once it closes.
    virtual bool ShowEndedScreen(std::function<void()> closed) {
        (void)closed;
        return false;
    }

    virtual bool IsEndedScreenOpen() const { return false; }

    // The forced-completion screen, used as the event's end screen or not; `closed` runs once it
    // closes.
    virtual bool ShowForcedCompletionScreen(bool useAsEndScreen, std::function<void()> closed) {
        (void)useAsEndScreen;
        (void)closed;
        return false;
    }

    virtual bool IsForcedCompletionScreenOpen() const { return false; }

    virtual bool ShowGoldenTicketScreen() { return false; }

    virtual bool IsGoldenTicketScreenOpen() const { return false; }

    virtual bool ShowInfoScreen() { return false; }

    virtual bool ShowSuperPremiumPopup(const std::string& productId,
                                       IAPPremiumPassType premiumType) {
        (void)productId;
        (void)premiumType;
        return false;
    }
};

}  // namespace Game
