#pragma once

// What the public profile's sync reads of the running game beyond the save, answered by the
// composition: the services client, whether the managers it waits for are up, whether the
// profile is shown to others (the clans reached or an event board joined), and the hero's
// values, featured medals and premium state.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Loomwork::Nakama {
class QuillbayServicesClient;
}

namespace Game {

class GameSaveData;

class UserProfileSources {
public:
    struct HeroValues {
        float health = 0;
        float attack = 0;
    };

    virtual ~UserProfileSources() = default;

    // The publisher's services client, which is also the game-server client; null without one.
    virtual std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> Client() = 0;
    // The settings are loaded, the event leaderboard manager is inited and a clans manager
    // exists.
    virtual bool AreManagersReady() = 0;
    // Clans are enabled and the player has reached them or is about to.
    virtual bool IsClanFeatureActive() = 0;
    virtual bool IsLeaderboardJoined() = 0;
    // The loaded save, null before it is.
    virtual std::shared_ptr<GameSaveData> Save() = 0;
    // None while the gameplay data is missing.
    virtual std::optional<HeroValues> Hero() = 0;
    // The featured medals in their text form, in slot order; none while the medal collection
    // is missing.
    virtual std::optional<std::vector<std::string>> FeaturedMedals() = 0;
    virtual bool IsPremium() = 0;
};

}  // namespace Game
