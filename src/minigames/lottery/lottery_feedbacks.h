#pragma once

// What the lottery's board asks of the game's sounds and pulses, which live above it: the soft
// pulse of its taps, openings and refresh wave, a cell that has turned over and a completed
// line. The base answers play nothing; the game registers the feedback library's answers.

#include <memory>

namespace Game::Lottery {

class LotteryFeedbacks {
public:
    virtual ~LotteryFeedbacks() = default;

    static LotteryFeedbacks& Current();
    static void SetCurrent(std::shared_ptr<LotteryFeedbacks> feedbacks);

    virtual void PlaySoftImpact() {}

    virtual void PlayFieldCellUnlocked() {}

    virtual void PlayLineUnlocked() {}
};

}  // namespace Game::Lottery
