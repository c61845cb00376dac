#pragma once

// Reloads the player's clan after a backend error, at most once per growing pause: at once, then
// after more than 2, 4, ... and at most every 16 seconds; errors inside the pause are dropped.
// The clan comes back without its members; `reloaded` runs only when the player may still be in
// a clan, so that the caller refreshes what it shows of it.

#include <functional>
#include <utility>

#include "clans/chat_clan_state.h"
#include "clans/retry_action_with_cooldown.h"
#include "platform/runtime/time_span.h"

namespace Game::Clans {

class OnErrorClanDataReloader {
public:
    static constexpr float kMaxReloadThreshold = 16;

    // Answers whether a reload started. `clans` may be null (the clans are gone): nothing reloads.
    bool TryReload(ChatClanState* clans, std::function<void()> reloaded) {
        if (!clans) {
            return false;
        }
        return _limiter.Retry(
            [clans, &reloaded] {
                clans->LoadFullUserClanData(false, [reloaded = std::move(reloaded)](bool inClan) {
                    if (inClan && reloaded) {
                        reloaded();
                    }
                });
            },
            static_cast<double>(clans->UtcNow().Ticks()) / Runtime::TimeSpan::TicksPerSecond);
    }

    void Clear() { _limiter.Clear(); }

private:
    RetryActionWithCooldown _limiter{kMaxReloadThreshold};
};

}  // namespace Game::Clans
