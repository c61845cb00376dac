#pragma once

// What reward giving reports to areas above it: a product that failed to be given. The base
// answer reports nothing; the composition sends it to the publisher's analytics.

#include <memory>
#include <string>

namespace Game {

class RewardServices {
public:
    virtual ~RewardServices() = default;

    // The registered services, or the base answers when none is.
    static RewardServices& Current();

    static void SetCurrent(std::shared_ptr<RewardServices> services);

    // The analytics event "rewards_error" with `message` and the error's text.
    virtual void TrackRewardError(const std::string& message, const std::string& error) {
        (void)message;
        (void)error;
    }
};

}  // namespace Game
