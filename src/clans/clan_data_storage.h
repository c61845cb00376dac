#pragma once

// The narrow views of the clan cache that screens, the clan analytics and the chat use.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/clan_role.h"

namespace Game::Clans {

class Clan;
class ClanUser;

class IClanDataStorage {
public:
    virtual ~IClanDataStorage() = default;

    virtual int ClanmatesCount() const = 0;
    virtual std::shared_ptr<Clan> StoredClan() const = 0;
    virtual std::optional<GroupUserState> UserRole() const = 0;
    virtual const std::vector<std::shared_ptr<ClanUser>>& Clanmates() const = 0;
    // The record's own list of clans asked to join; the analytics adds to it and clears it.
    virtual std::vector<std::string>& UserJoinRequests() = 0;
    virtual bool ClanCreationInitiated() const = 0;
    virtual void InitiateClanCreationProcess() = 0;
    virtual void FinishClanCreationProcess() = 0;
    virtual bool ClanLeaveInitiated() const = 0;
    virtual void InitiateClanLeaveProcess() = 0;
    virtual void FinishClanLeaveProcess() = 0;
    virtual bool ClanScreenWasShown() const = 0;
    virtual void SetClanScreenWasShown(bool shown) = 0;
};

class IChatDataStorage {
public:
    virtual ~IChatDataStorage() = default;

    virtual std::optional<std::string> LastSeenMessageId() const = 0;
    // In memory only; the next save writes it.
    virtual void SetLastSeenMessageId(std::optional<std::string> id) = 0;
};

}  // namespace Game::Clans
