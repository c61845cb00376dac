#pragma once

// The clan activity as analytics events: the facts of the player's clan come from the clan
// cache, the role and the account from the clans manager, and a change of the current clan tells
// whether the player created, joined or left one. A join of an existing clan is reported once its
// members are loaded, so that it counts the new clan's members. Every event goes through the
// analytics catalogue.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/clan_role.h"
#include "platform/runtime/event.h"

namespace Game {
class ClansSettings;
struct ClanEventFacts;
enum class ResourceType : std::int32_t;
}  // namespace Game

namespace Game::Clans {

class Clan;
class ClansManager;
class ClanUser;
class IClanDataStorage;
class ResourceRequestChatMessage;
struct ClansList;

// How the player's answer to a clanmate's resource request ended.
enum class HelpAttemptAction : std::int32_t {
    ZeroResourcesIgnore = 0,
    LowResourcesIgnore = 1,
    EnoughResourcesSent = 2,
    EnoughResourcesIgnore = 3,
    LowResourcesPurchased = 4,
    LowResourcesSent = 5
};

class ClansAnalytics {
public:
    enum class ClanJoinType : std::int32_t {
        Request = 3,
        ClanCreation = 4,
        Search = 5
    };

    enum class ClanScreenType : std::int32_t {
        Clan = 1,
        Chat = 2
    };

    enum class StatSendTrigger : std::int32_t {
        OnClanJoin = 1,
        OnClanLeave = 2,
        OnKickUser = 3,
        OnClanEdit = 4,
        OnJoinRequestAccept = 5
    };

    // `manager`, `storage` and `settings` outlive the analytics.
    ClansAnalytics(ClansManager& manager, IClanDataStorage& storage, const ClansSettings& settings);
    ~ClansAnalytics();
    ClansAnalytics(const ClansAnalytics&) = delete;
    ClansAnalytics& operator=(const ClansAnalytics&) = delete;

    // Once: listens to the manager's clan, clanmates and role changes.
    void Init();
    void Deinit();

    void TrackClansSearch(const ClansList& clans);
    void TrackRoleChange(const std::string& userId, int changerRole, int oldRole, int newRole);
    void TrackKickUser(const std::string& userId, GroupUserState userRole);
    // `clan` none: the cached clan; neither: an error line and no event.
    void TrackClanStats(StatSendTrigger trigger, const std::shared_ptr<Clan>& clan);
    void TrackJoinRequestSent(const std::shared_ptr<Clan>& clan);
    // The player's clan (none without one), role, name and id go with it.
    void TrackClanScreenOpened(ClanScreenType screenType);
    void TrackJoinRequestProcessed(const std::string& userId, bool isAccepted);
    // The player's resource request `requestId` for `count` of `resource` posted in the chat.
    void TrackResourceRequestSent(const std::string& requestId, ResourceType resource, int count);
    // The player answered the clanmate's `request` owning `amountAvailable` and giving
    // `amountSent`; the amount the request still lacks and the player's count of clanmates helped
    // go with it.
    void TrackResourceRequestHelpAttempt(HelpAttemptAction action,
                                         const ResourceRequestChatMessage& request,
                                         int amountAvailable, int amountSent);
    // The chat screen closed after the player sent `totalMessagesSent` messages.
    void TrackChatClosed(int totalMessagesSent);
    // The leave confirmation opened, with whether the clan race is open to the player now.
    static void TrackRegattaClanLeavePopupOpened(bool isRegattaAvailable);

    // {"frame": border, "banner": emblem, "color": colour}, each the name of the catalogue's
    // part, the default one for a part the catalogue lacks.
    [[nodiscard]] std::string GetAnalyticsFlagRepresentation(const Clan& clan) const;

private:
    void OnClanChanged(const std::shared_ptr<Clan>& oldClan, const std::shared_ptr<Clan>& newClan);
    void OnClanmatesChanged(const std::vector<std::shared_ptr<ClanUser>>& clanmates);
    void OnUserRoleChanged(std::optional<GroupUserState> role);
    void TryTrackAwaitedJoin();
    void TrackClanLeave(const std::shared_ptr<Clan>& oldClan, bool wasKicked);
    void TrackClanCreate(const std::shared_ptr<Clan>& clan);
    void TrackClanJoin(const std::shared_ptr<Clan>& clan, ClanJoinType joinType);
    // The role the cache holds, else the last one the manager announced.
    std::optional<GroupUserState> LastKnownRole() const;
    ClanEventFacts Facts(Clan* clan, bool withRole) const;

    ClansManager& _manager;
    IClanDataStorage& _storage;
    const ClansSettings& _settings;
    bool _inited = false;
    std::optional<ClanJoinType> _joinTypeAwaiter;
    // The awaited join's first clanmates list has come.
    bool _joinClanmatesLoaded = false;
    std::optional<GroupUserState> _lastPresentRole;
    Runtime::ScopedSubscription _clanChanged;
    Runtime::ScopedSubscription _clanmatesChanged;
    Runtime::ScopedSubscription _roleChanged;
};

}  // namespace Game::Clans
