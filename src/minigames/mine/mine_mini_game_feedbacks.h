#pragma once

// What the mine asks of the game's sounds and pulses, which live above it: the drill's sound,
// the blasts, the field's motion and the opening of the island's entrance. The base answers
// play nothing; the game registers the feedback library's answers.

#include <memory>

namespace Game {

class MineMiniGameFeedbacks {
public:
    virtual ~MineMiniGameFeedbacks() = default;

    static MineMiniGameFeedbacks& Current();
    static void SetCurrent(std::shared_ptr<MineMiniGameFeedbacks> feedbacks);

    virtual void PlayDrillUse() {}

    virtual void StopDrillUse() {}

    virtual void PlayExplosion() {}

    // The field moves up a row over `seconds`.
    virtual void PlayFieldMotion(float /*seconds*/) {}

    virtual void PlayEntranceOpen() {}
};

}  // namespace Game
