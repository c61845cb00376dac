/*
 * Keeps the registered feedbacks in a function-local static and answers with a silent base object
 * while there are none, so callers need no null check.
 */
#include "minigames/lottery/lottery_feedbacks.h"

#include <utility>

namespace Game::Lottery {
namespace {

std::shared_ptr<LotteryFeedbacks>& RegisteredLotteryFeedbacks() {
    static std::shared_ptr<LotteryFeedbacks> feedbacks;
    return feedbacks;
}

}  // namespace

// The reference may end with the next SetCurrent.
LotteryFeedbacks& LotteryFeedbacks::Current() {
    static LotteryFeedbacks none;
    return RegisteredLotteryFeedbacks() ? *RegisteredLotteryFeedbacks() : none;
}

void LotteryFeedbacks::SetCurrent(std::shared_ptr<LotteryFeedbacks> feedbacks) {
    RegisteredLotteryFeedbacks() = std::move(feedbacks);
}

}  // namespace Game::Lottery
