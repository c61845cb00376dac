#pragma once

// What the clan chat, its connection and the clan notifications read of the player's clan and
// ask of it; the clans manager answers it for the game.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/clan_role.h"
#include "platform/runtime/date_time.h"

namespace Game {
enum class ResourceType : std::int32_t;
}

namespace Game::Clans {

class Clan;
class ClanUser;

class ChatClanState {
public:
    virtual ~ChatClanState() = default;

    // Empty without an account.
    virtual std::string MyUserId() const = 0;
    virtual std::shared_ptr<Clan> GetClan() const = 0;
    virtual std::optional<GroupUserState> MyselfRole() const = 0;
    // Null before they are loaded.
    virtual const std::vector<std::shared_ptr<ClanUser>>* Clanmates() const = 0;
    [[nodiscard]] virtual std::optional<std::string>
    TryLoadMissedUserName(const std::string& userId) const = 0;

    virtual void NotifyClanmatesListShouldBeUpdated(bool shouldBeUpdatedAnyway) = 0;
    virtual void NotifyMyselfKicked() = 0;
    virtual void NotifyMyselfRoleWasChanged() = 0;
    virtual void LoadFullUserClanData(bool getClanmates, std::function<void(bool)> clanLoaded) = 0;
    // The first page of join requests: (users or null, success).
    virtual void LoadFirstJoinRequests(
        std::function<void(std::shared_ptr<std::vector<std::shared_ptr<ClanUser>>>, bool)>
            callback) = 0;
    // The manager's start-up finished.
    virtual bool IsClanStateInitialized() const = 0;

    // The game clock's now.
    virtual Runtime::DateTime UtcNow() const = 0;
    virtual bool IsResourceKnown(ResourceType type) const = 0;
    // Adds to "PlayerStorage" past its capacity.
    virtual void AddPlayerResource(ResourceType type, int amount, const std::string& placement) = 0;
    virtual std::string Localize(const std::string& key) const = 0;
};

}  // namespace Game::Clans
