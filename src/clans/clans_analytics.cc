/*
 * Turns clan changes and player actions into analytics events. Between Init and Deinit it follows
 * the manager's clan, clanmates and role events; the other Track methods are called directly for
 * things such as searches, kicks and chat. Facts gathers the clan fields that most events share,
 * and callers then overwrite the count or the role where the clan's own value will not do. Joining
 * is spread over several events: a clan change notes how the player joined, and the join is sent
 * once both clanmates and role have arrived. The storage holds the creation, leave and request
 * marks that classify each change.
 */
#include "clans/clans_analytics.h"

#include <algorithm>
#include <span>
#include <vector>

#include "backend/client/account.h"
#include "clans/chat_message.h"
#include "clans/chat_message_content.h"
#include "clans/clan.h"
#include "clans/clan_data_storage.h"
#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "clans/clans_services.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_object_text.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/resource_type.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/flag_data_container.h"
#include "settings/clans_settings.h"
#include "settings/havenloft_settings.h"
#include "settings/havenloft_types.h"

namespace Game::Clans {

namespace {

// -1 without a clan, 0 for an open clan, 1 for a closed one.
int ClanIntroType(const Clan* clan) {
    if (!clan) {
        return -1;
    }
    return clan->Open() ? 0 : 1;
}

// A missing descriptor gives an empty name, so the key still appears in the flag's JSON.
template <class Descriptor>
std::string PartName(const Descriptor* descriptor) {
    return descriptor ? Runtime::EnumName(descriptor->Type()) : std::string();
}

}  // namespace

// Keeps references to all three arguments, so they must outlive this object.
ClansAnalytics::ClansAnalytics(ClansManager& manager, IClanDataStorage& storage,
                               const ClansSettings& settings)
    : _manager(manager)
    , _storage(storage)
    , _settings(settings) {}

ClansAnalytics::~ClansAnalytics() = default;

void ClansAnalytics::Init() {
    if (_inited) {
        return;
    }
    _inited = true;
    _clanChanged = _manager.ClanChanged.Subscribe(this, &ClansAnalytics::OnClanChanged);
    _clanmatesChanged =
        _manager.ClanmatesChanged.Subscribe(this, &ClansAnalytics::OnClanmatesChanged);
    _roleChanged = _manager.UserRoleChanged.Subscribe(this, &ClansAnalytics::OnUserRoleChanged);
}

// Ends only the subscriptions. An awaited join and the last present role are kept, and a later
// Init carries on with them.
void ClansAnalytics::Deinit() {
    if (!_inited) {
        return;
    }
    _inited = false;
    _clanChanged.Reset();
    _clanmatesChanged.Reset();
    _roleChanged.Reset();
}

// Without avatar data the container is left as constructed, and the settings choose the parts for
// that state.
std::string ClansAnalytics::GetAnalyticsFlagRepresentation(const Clan& clan) const {
    FlagDataContainer flag;
    if (const std::vector<std::string>* parts = clan.AvatarData()) {
        flag.SetData(std::span<const std::string>(*parts));
    }
    return Runtime::JsonObjectText()
        .Add("frame", PartName(_settings.GetFlagBorderOrDefault(flag.FlagBorderType())))
        .Add("banner", PartName(_settings.GetFlagEmblemOrDefault(flag.FlagEmblemType())))
        .Add("color", PartName(_settings.GetFlagColorOrDefault(flag.FlagColorType())))
        .Text();
}

// The stored role wins; the last one seen through the role event covers the case where the stored
// one is already gone, as it can be when a clan is left.
std::optional<GroupUserState> ClansAnalytics::LastKnownRole() const {
    const std::optional<GroupUserState> stored = _storage.UserRole();
    return stored ? stored : _lastPresentRole;
}

// The clan's facts; the member count is the clan's own, the role the manager's (-1 without one)
// when asked for.
ClanEventFacts ClansAnalytics::Facts(Clan* clan, bool withRole) const {
    ClanEventFacts facts;
    if (withRole) {
        const std::optional<GroupUserState> role = _manager.MyselfRole();
        facts.ClanRoleType = role ? static_cast<int>(*role) : -1;
    }
    facts.IntroType = ClanIntroType(clan);
    if (!clan) {
        // An empty clan stands in, so the banner field has the same JSON shape with or without a
        // clan.
        facts.BannerType = GetAnalyticsFlagRepresentation(Clan());
        return facts;
    }
    facts.ClanId = clan->Id();
    facts.ClanUsers = clan->EdgeCount();
    facts.ClanName = clan->Name();
    facts.Description = clan->Description();
    facts.BannerType = GetAnalyticsFlagRepresentation(*clan);
    facts.Language = clan->LangTag();
    // No required level is sent as 0.
    facts.MinLevel = clan->RequiredLevel().value_or(0);
    return facts;
}

// Sorts a change by which side is null. The same clan on both sides is no join or leave, so it
// only ends a pending creation or leave.
void ClansAnalytics::OnClanChanged(const std::shared_ptr<Clan>& oldClan,
                                   const std::shared_ptr<Clan>& newClan) {
    if (SameClan(oldClan.get(), newClan.get())) {
        _storage.FinishClanCreationProcess();
        _storage.FinishClanLeaveProcess();
        return;
    }
    if (oldClan && !newClan) {
        // A leave the player did not start counts as a kick. The mark has to be read here, because
        // TrackClanLeave clears it at its end.
        TrackClanLeave(oldClan, !_storage.ClanLeaveInitiated());
        return;
    }
    if (!oldClan && newClan) {
        // Clears what an earlier join may have left, so that only a list arriving after this
        // change can complete the new one.
        _joinClanmatesLoaded = false;
        const std::vector<std::string>& requests = _storage.UserJoinRequests();
        // An id among the sent requests means the join was an accepted request, and this is tested
        // before the creation mark. The list must still be intact here; TrackClanJoin empties it
        // later.
        if (std::find(requests.begin(), requests.end(), newClan->Id()) != requests.end()) {
            _joinTypeAwaiter = ClanJoinType::Request;
        } else if (_storage.ClanCreationInitiated()) {
            // A creation is sent at once, without waiting for the role, because TrackClanJoin
            // gives a creator the owner's role itself.
            TrackClanCreate(newClan);
        } else {
            _joinTypeAwaiter = ClanJoinType::Search;
        }
    }
}

void ClansAnalytics::OnClanmatesChanged(const std::vector<std::shared_ptr<ClanUser>>&) {
    // The join waits for a list of a clan the cache holds.
    if (_joinTypeAwaiter && _storage.StoredClan()) {
        _joinClanmatesLoaded = true;
    }
    TryTrackAwaitedJoin();
}

void ClansAnalytics::OnUserRoleChanged(std::optional<GroupUserState> role) {
    // An empty role is not recorded, so LastKnownRole can still name the role held before it was
    // lost.
    if (role) {
        _lastPresentRole = role;
    }
    TryTrackAwaitedJoin();
}

// The clanmates and the role of a joined clan come in two answers, in either order; the join and
// its stats wait for both, so that the stats carry the role the server gave. Without a clan the
// manager holds no role, so a present one is the new clan's.
void ClansAnalytics::TryTrackAwaitedJoin() {
    const std::shared_ptr<Clan> clan = _storage.StoredClan();
    if (!_joinTypeAwaiter || !_joinClanmatesLoaded || !clan || !_manager.MyselfRole()) {
        return;
    }
    // The wait is copied out and cleared before anything is sent, so further clanmates or role
    // events cannot send the same join twice.
    const ClanJoinType joinType = *_joinTypeAwaiter;
    _joinTypeAwaiter.reset();
    _joinClanmatesLoaded = false;
    TrackClanJoin(clan, joinType);
}

// The facts describe the player's own clan, if there is one, and the array the clans found. Null
// entries are left out of the array.
void ClansAnalytics::TrackClansSearch(const ClansList& clans) {
    const std::shared_ptr<Clan> clan = _storage.StoredClan();
    std::vector<Runtime::JsonObjectText> found;
    for (const std::shared_ptr<Clan>& each : clans.Clans) {
        if (!each) {
            continue;
        }
        found.emplace_back()
            .Add("clan_id", each->Id())
            .Add("clan_name", each->Name())
            .Add("clan_users", each->EdgeCount());
    }
    AnalyticsHelper::TrackClanSearch(Facts(clan.get(), false), Runtime::JsonArrayText(found), 1);
}

void ClansAnalytics::TrackRoleChange(const std::string& userId, int changerRole, int oldRole,
                                     int newRole) {
    const std::shared_ptr<Clan> clan = _storage.StoredClan();
    AnalyticsHelper::TrackClanChangeRoleType(Facts(clan.get(), false), userId, changerRole, oldRole,
                                             newRole);
}

void ClansAnalytics::TrackKickUser(const std::string& userId, GroupUserState userRole) {
    const std::shared_ptr<Clan> clan = _storage.StoredClan();
    ClanEventFacts facts = Facts(clan.get(), false);
    // Facts was asked for no role, and the one passed in is set instead of the manager's.
    facts.ClanRoleType = static_cast<int>(userRole);
    AnalyticsHelper::TrackClanKick(facts, userId);
    TrackClanStats(StatSendTrigger::OnKickUser, nullptr);
}

// A given clan takes precedence over the stored one. The leave passes the old clan, as the storage
// may no longer hold it; the other callers here pass null.
void ClansAnalytics::TrackClanStats(StatSendTrigger trigger, const std::shared_ptr<Clan>& given) {
    const std::shared_ptr<Clan> clan = given ? given : _storage.StoredClan();
    if (!clan) {
        Runtime::Console::LogError("Failed to track clan status. Clan is null.");
        return;
    }
    ClanEventFacts facts = Facts(clan.get(), false);
    // Replaces the clan's own member count with the storage's, which goes with the list of names
    // built from the same storage below.
    facts.ClanUsers = _storage.ClanmatesCount();
    const std::optional<GroupUserState> role = LastKnownRole();
    facts.ClanRoleType = role ? static_cast<int>(*role) : 0;
    std::string users;
    for (const std::shared_ptr<ClanUser>& mate : _storage.Clanmates()) {
        if (!users.empty()) {
            users += ",";
        }
        if (mate && mate->UserData()) {
            // Members are listed by username, not by display name or override.
            users += mate->UserData()->Username;
        }
    }
    AnalyticsHelper::TrackClanStats(static_cast<int>(trigger), facts, users);
}

void ClansAnalytics::TrackJoinRequestSent(const std::shared_ptr<Clan>& clan) {
    if (!clan) {
        return;
    }
    std::vector<std::string>& requests = _storage.UserJoinRequests();
    // The id is remembered once so that OnClanChanged can later tell an accepted request from a
    // join by search. The event itself is sent for a repeated request too.
    if (std::find(requests.begin(), requests.end(), clan->Id()) == requests.end()) {
        requests.push_back(clan->Id());
    }
    AnalyticsHelper::TrackClanJoinRequest(Facts(clan.get(), false));
}

// Uses the manager's clan and role, and works without either. A missing account sends no name and
// no id rather than empty texts.
void ClansAnalytics::TrackClanScreenOpened(ClanScreenType screenType) {
    const std::shared_ptr<Clan> clan = _manager.GetClan();
    const auto& account = _manager.Myself();
    AnalyticsHelper::TrackClanWindowOpen(static_cast<int>(screenType), Facts(clan.get(), true),
                                         account ? std::optional(account->DisplayName())
                                                 : std::nullopt,
                                         account ? std::optional(account->UserId()) : std::nullopt);
}

void ClansAnalytics::TrackResourceRequestSent(const std::string& requestId, ResourceType resource,
                                              int count) {
    const std::shared_ptr<Clan> clan = _manager.GetClan();
    AnalyticsHelper::TrackClanResourceHelpRequest(Facts(clan.get(), true), requestId,
                                                  Runtime::EnumName(resource), count);
}

void ClansAnalytics::TrackResourceRequestHelpAttempt(HelpAttemptAction action,
                                                     const ResourceRequestChatMessage& request,
                                                     int amountAvailable, int amountSent) {
    const std::shared_ptr<Clan> clan = _manager.GetClan();
    // What the request still lacks is the target less what was collected: a target of 10 with 4
    // collected sends 6.
    const ResourceRequestMessageContent& content = request.ContentObject();
    // Without a loaded save area the number of clanmates helped is sent as 0.
    const auto core = CurrentSaveArea<CoreSaveArea>();
    AnalyticsHelper::TrackHelpResourceRequestAttempt(
        static_cast<int>(action), Facts(clan.get(), true), request.MessageId(),
        Runtime::EnumName(content.Resource()),
        content.TargetResourceCount() - content.CollectedResourceCount(), amountAvailable,
        amountSent, core ? core->ClanmatesHelpedCount() : 0);
}

void ClansAnalytics::TrackChatClosed(int totalMessagesSent) {
    const std::shared_ptr<Clan> clan = _manager.GetClan();
    const auto& account = _manager.Myself();
    AnalyticsHelper::TrackClanMessage(totalMessagesSent, Facts(clan.get(), true),
                                      account ? std::optional(account->DisplayName())
                                              : std::nullopt,
                                      account ? std::optional(account->UserId()) : std::nullopt);
}

void ClansAnalytics::TrackRegattaClanLeavePopupOpened(bool isRegattaAvailable) {
    AnalyticsHelper::TrackClanLeavePopupOpened(isRegattaAvailable);
}

void ClansAnalytics::TrackJoinRequestProcessed(const std::string& userId, bool isAccepted) {
    const std::shared_ptr<Clan> clan = _storage.StoredClan();
    AnalyticsHelper::TrackClanJoinRequestReply(Facts(clan.get(), true), isAccepted ? 1 : 0, userId);
    // Only an accepted request adds a member, so a refusal sends no new stats.
    if (isAccepted) {
        TrackClanStats(StatSendTrigger::OnJoinRequestAccept, nullptr);
    }
}

// Fills the facts by hand with just the id, count and role. The number after them is 2 for a kick
// and 1 for the player's own leave.
void ClansAnalytics::TrackClanLeave(const std::shared_ptr<Clan>& oldClan, bool wasKicked) {
    ClanEventFacts facts;
    facts.ClanId = oldClan->Id();
    facts.ClanUsers = _storage.ClanmatesCount();
    const std::optional<GroupUserState> role = LastKnownRole();
    facts.ClanRoleType = role ? static_cast<int>(*role) : -1;
    AnalyticsHelper::TrackClanLeave(facts, wasKicked ? 2 : 1,
                                    ClansServices::Current().IsParticipatingInRegatta());
    TrackClanStats(StatSendTrigger::OnClanLeave, oldClan);
    // Comes last, so the leave mark holds until both events are sent and cannot turn a later kick
    // into a voluntary leave.
    _storage.FinishClanLeaveProcess();
}

// Sends the creation with its price as a one-entry JSON object, resource name to count, then the
// same clan as a join of the creation type. The creation mark is cleared after both.
void ClansAnalytics::TrackClanCreate(const std::shared_ptr<Clan>& clan) {
    const ResourceSet& price = _settings.ClanCreationPrice();
    AnalyticsHelper::TrackClanCreate(
        Facts(clan.get(), false),
        Runtime::JsonObjectText().Add(Runtime::EnumName(price.Type()), price.Count()).Text());
    TrackClanJoin(clan, ClanJoinType::ClanCreation);
    _storage.FinishClanCreationProcess();
}

void ClansAnalytics::TrackClanJoin(const std::shared_ptr<Clan>& clan, ClanJoinType joinType) {
    ClanEventFacts facts = Facts(clan.get(), false);
    facts.ClanUsers = _storage.ClanmatesCount();
    // The role follows from how the player joined: the creator is sent as Superadmin, anyone else
    // as Member. The stats sent next use the last known role instead.
    facts.ClanRoleType =
        static_cast<int>(joinType == ClanJoinType::ClanCreation ? GroupUserState::Superadmin
                                                                : GroupUserState::Member);
    AnalyticsHelper::TrackClanJoin(facts, static_cast<int>(joinType));
    // Null makes the stats use the stored clan, so the storage must already hold the new clan or
    // only an error is logged.
    TrackClanStats(StatSendTrigger::OnClanJoin, nullptr);
    // Once the player is in a clan the sent requests are spent. Emptying them keeps an old id from
    // marking a later join as an accepted request.
    _storage.UserJoinRequests().clear();
}

}  // namespace Game::Clans
