#pragma once

// What the live events ask of the mini-games, which sit above them: the lottery's steps that can
// be played now. The base answers mean "not there": no step can be played.

#include <memory>
#include <string>

namespace Game {

class GameEventMiniGames {
public:
    virtual ~GameEventMiniGames() = default;

    // The registered mini-games, or the base answers when none are.
    static GameEventMiniGames& Current();
    static void SetCurrent(std::shared_ptr<GameEventMiniGames> miniGames);

    // The steps the save's lottery board of `lotteryId` can play now under its reward preset.
    virtual int AvailableLotterySteps(const std::string& lotteryId) {
        (void)lotteryId;
        return 0;
    }
};

}  // namespace Game
