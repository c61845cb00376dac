#pragma once

// The lottery's counters in the player save and its analytics events, one helper per lottery
// page: the steps since the last gift chest and since the last new round, and the number of
// rounds played. Without a save the counters stay and the events report zeros.

#include <string>

namespace Game {
class RewardSettings;
}  // namespace Game

namespace Game::Lottery {

class LotteryAnalyticHelper {
public:
    void Init(std::string eventId) { _eventId = std::move(eventId); }

    // Every step, paid or free.
    void OnKeyUsed();
    // A gift chest collected: reported with the steps since the last one, which start again.
    void OnChestReceived();
    // A new round: one more board, reported with the steps of the round, which start again.
    void OnLotteryRefreshed();
    // The opened cell's reward: a resource by its type's name and amount, anything else by its
    // id and 1.
    void OnPlayClicked(const RewardSettings& reward, bool isAnimationEnabled);

private:
    std::string _eventId;
};

}  // namespace Game::Lottery
