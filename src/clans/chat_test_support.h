/*
 * Test doubles that keep the callbacks handed to them instead of running them, so a test can
 * answer requests late, out of order, with a failure or not at all. A test sets the public fields,
 * drives the chat, then checks the recorded calls and invokes the stored callbacks. The clan state
 * double answers plain questions at once from its fields, the socket double holds sent messages
 * with their acknowledgements, and the provider double holds server requests. Small builders
 * supply statuses, members and channel messages to answer with.
 */
#pragma once

// The chat's tests: the clan the chat reads (members, the player, a clock of its own, the
// resources added) and a data provider whose chat calls wait until the test answers them.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/client/i_chat_socket.h"
#include "backend/publisher/publisher_web_calls.h"
#include "clans/chat_clan_state.h"
#include "clans/clan.h"
#include "clans/clan_user.h"
#include "clans/i_clans_data_provider.h"
#include "resources/resource_type.h"

namespace Game::Clans::Testing {

inline Status ChatOk() {
    return Status(Sunmeadow::Nakama::NakamaResultCode::Success, "", "test");
}

inline Status ChatFailed() {
    return Status(Sunmeadow::Nakama::NakamaResultCode::ServerError, "down", "test");
}

// The id "ann" gives the user data "ann", "ann" and "ann shown", so a test can tell whether the
// third text or the bare id was used.
inline std::shared_ptr<ClanUser> ChatMember(const std::string& id, GroupUserState state) {
    return std::make_shared<ClanUser>(
        state, std::make_shared<ClanUserData>(id, id, id + " shown", "", UserMetadata()), 0);
}

// The getters read the public fields on every call, so a change made in the middle of a test is
// seen by the next call.
class FakeClanState final : public ChatClanState {
public:
    std::string me = "me";
    std::shared_ptr<Clan> clan;
    std::optional<GroupUserState> role = GroupUserState::Member;
    // Unset and empty differ: unset makes Clanmates() return null, while an empty vector gives a
    // pointer to a list with no members.
    std::optional<std::vector<std::shared_ptr<ClanUser>>> clanmates;
    // Stands still until the test assigns a new value, which keeps time-dependent results
    // repeatable.
    Runtime::DateTime now{2026, 3, 15, 12, 0, 0, Runtime::DateTimeKind::Utc};
    bool initialized = true;
    // One log for the notifications, clan reloads and added resources, in the order they came, so
    // a test can check the order between different kinds of call. Join request queries are not
    // logged here.
    std::vector<std::string> calls;
    std::vector<std::pair<ResourceType, int>> added;
    std::vector<std::function<void(std::shared_ptr<std::vector<std::shared_ptr<ClanUser>>>, bool)>>
        joinRequestQueries;
    // The clan reloads asked for, waiting until the test answers them.
    std::vector<std::function<void(bool)>> clanReloads;

    std::string MyUserId() const override { return me; }

    std::shared_ptr<Clan> GetClan() const override { return clan; }

    std::optional<GroupUserState> MyselfRole() const override { return role; }

    const std::vector<std::shared_ptr<ClanUser>>* Clanmates() const override {
        // Points into the field itself: resetting the field or changing the vector can leave an
        // earlier returned pointer or its elements invalid.
        return clanmates ? &*clanmates : nullptr;
    }

    std::optional<std::string> TryLoadMissedUserName(const std::string&) const override {
        return std::nullopt;
    }

    void NotifyClanmatesListShouldBeUpdated(bool forced) override {
        calls.push_back(forced ? "refresh forced" : "refresh");
    }

    void NotifyMyselfKicked() override { calls.push_back("kicked"); }

    void NotifyMyselfRoleWasChanged() override { calls.push_back("role"); }

    // Returns before the reload is answered. Move a callback out of the list before calling it: if
    // it asks for another reload, the list grows and may relocate the function that is still
    // running.
    void LoadFullUserClanData(bool getClanmates, std::function<void(bool)> loaded) override {
        calls.push_back(getClanmates ? "reload clan and clanmates" : "reload clan");
        clanReloads.push_back(std::move(loaded));
    }

    void LoadFirstJoinRequests(
        std::function<void(std::shared_ptr<std::vector<std::shared_ptr<ClanUser>>>, bool)> callback)
        override {
        joinRequestQueries.push_back(std::move(callback));
    }

    bool IsClanStateInitialized() const override { return initialized; }

    Runtime::DateTime UtcNow() const override { return now; }

    // Wood is the one known type; any other value takes the caller down its unknown resource path.
    bool IsResourceKnown(ResourceType type) const override { return type == ResourceType::Wood; }

    // The type and amount go to one list and the placement to the log, so a full check reads both:
    // 5 wood placed as "chat" gives the pair (Wood, 5) and the entry "add chat".
    void AddPlayerResource(ResourceType type, int amount, const std::string& placement) override {
        added.emplace_back(type, amount);
        calls.push_back("add " + placement);
    }

    // The brackets show that a text went through localization: "clan_closed_key" becomes
    // "<clan_closed_key>", while a key used directly stays bare.
    std::string Localize(const std::string& key) const override { return "<" + key + ">"; }
};

class FakeChatSocket final : public Loomwork::Nakama::IChatSocket {
public:
    // Changing this raises neither Closed() nor Connected(); a test that needs the event raises it
    // as well. SendMessage does not look at it either, so a message sent while it is false is
    // still recorded.
    bool connected = true;
    bool throwOnSend = false;
    std::vector<std::pair<std::string, std::function<void(const ::Nakama::ChannelMessageAck&)>>>
        sent;

    bool IsConnected() const override { return connected; }

    // This and the other event getters return the socket's own event by reference, so the test
    // raises the same object the chat subscribed to. The events live as long as the socket.
    Runtime::Event<>& Closed() override { return _closed; }

    Runtime::Event<>& Connected() override { return _connectedEvent; }

    Runtime::Event<::Nakama::SocketError>& ReceivedError() override { return _error; }

    Runtime::Event<::Nakama::ApiNotification>& ReceivedNotification() override {
        return _notification;
    }

    Runtime::Event<::Nakama::ApiChannelMessage>& ReceivedMessage() override { return _message; }

    Runtime::Event<::Nakama::ChannelPresenceEvent>& ReceivedPresence() override {
        return _presence;
    }

    void SendMessage(const ::Nakama::Channel&, std::string content,
                     std::function<void(const ::Nakama::ChannelMessageAck&)> callback) override {
        if (throwOnSend) {
            // Thrown before anything is stored, so a failed send leaves the list as it was and its
            // callback is never called.
            throw Runtime::Exception("socket gone");
        }
        sent.emplace_back(std::move(content), std::move(callback));
    }

private:
    Runtime::Event<> _closed;
    Runtime::Event<> _connectedEvent;
    Runtime::Event<::Nakama::SocketError> _error;
    Runtime::Event<::Nakama::ApiNotification> _notification;
    Runtime::Event<::Nakama::ApiChannelMessage> _message;
    Runtime::Event<::Nakama::ChannelPresenceEvent> _presence;
};

// Every chat call and the player's clan wait in their lists until the test answers them; the
// other clan calls are not used.
class ChatScriptedProvider final : public IClansDataProvider {
public:
    using Page = std::shared_ptr<::Nakama::ApiChannelMessageList>;
    using Request = std::optional<Quillbay::Services::ResourceRequestData>;
    std::vector<Answer<std::shared_ptr<Clan>>> userClans;
    std::vector<Answer<std::shared_ptr<ChatJoin>>> joins;
    std::vector<Done> leaves;
    // The cursor is kept with its callback so that a test can check which page was asked for; it
    // is unset when the caller passed none.
    std::vector<std::pair<std::optional<std::string>, Answer<Page>>> histories;
    std::vector<Answer<std::shared_ptr<Quillbay::Services::ResourceRequestConfig>>> configs;
    std::vector<Answer<Request>> myRequests;
    std::vector<Answer<Request>> closes;
    std::vector<Done> creates;
    // Filled together with the leave callbacks: the channel at index 0 belongs to the callback at
    // index 0, as long as the test removes from neither list alone.
    std::vector<std::string> leftChannels;

    std::string DefaultLanguage() const override { return "en"; }

    // The empty overrides here and below drop their callback without calling it. A chat path that
    // starts to depend on one would wait forever, so give that call a list of its own first.
    void GetClans(Answer<std::shared_ptr<ClansList>>, std::string,
                  std::optional<std::string>) override {}

    void GetClans(Answer<std::shared_ptr<ClansList>>, std::optional<std::string>,
                  std::optional<bool>, std::optional<bool>, std::optional<bool>, std::optional<int>,
                  std::optional<std::string>) override {}

    void GetClanmates(std::string, Answer<std::shared_ptr<::Nakama::ApiGroupUserList>>,
                      std::optional<std::string>) override {}

    void GetJoinRequests(std::string, Answer<std::shared_ptr<::Nakama::ApiGroupUserList>>,
                         std::optional<std::string>) override {}

    void GetUserClan(Answer<std::shared_ptr<Clan>> callback) override {
        userClans.push_back(std::move(callback));
    }

    void GetUserClanRole(std::string, std::string, Answer<std::optional<GroupUserState>>) override {
    }

    void AddUserToClan(std::string, std::string, Done) override {}

    void TransferClanOwnership(std::string, std::string, Done) override {}

    void PromoteUserToAdmin(std::string, std::string, Done) override {}

    void DemoteUserToMember(std::string, std::string, Done) override {}

    void KickUser(std::string, std::string, Done) override {}

    void BanUser(std::string, std::string, Done) override {}

    void CreateClan(std::string, std::string, std::string, std::string, bool, int,
                    std::optional<int>, const ClanMetadata&,
                    Answer<std::shared_ptr<Clan>>) override {}

    void EditClan(std::string, std::string, std::string, std::string, std::string, bool,
                  std::optional<int>, const ClanMetadata&, Done) override {}

    void JoinClan(std::string, Done) override {}

    void LeaveClan(std::string, Done) override {}

    void DeleteClan(std::string, Done) override {}

    // The first argument is not kept, so a test sees how many joins were asked for and in which
    // order, but not for what.
    void JoinChat(std::string, Answer<std::shared_ptr<ChatJoin>> callback) override {
        joins.push_back(std::move(callback));
    }

    void LeaveChat(std::string channelId, Done callback) override {
        leftChannels.push_back(std::move(channelId));
        leaves.push_back(std::move(callback));
    }

    void GetChatHistory(std::string, Answer<Page> callback, bool,
                        std::optional<std::string> cursor) override {
        histories.emplace_back(std::move(cursor), std::move(callback));
    }

    void GetResourceRequestConfig(
        Answer<std::shared_ptr<Quillbay::Services::ResourceRequestConfig>> callback) override {
        configs.push_back(std::move(callback));
    }

    void GetMyResourceRequest(Answer<Request> callback) override {
        myRequests.push_back(std::move(callback));
    }

    void CloseMyResourceRequest(Answer<Request> callback) override {
        closes.push_back(std::move(callback));
    }

    void CreateResourceRequest(std::string, ResourceType, Done callback) override {
        creates.push_back(std::move(callback));
    }

    // Neither recorded nor answered, unlike the other resource request calls.
    void RespondToResourceRequest(
        std::string, std::string, ResourceType, int,
        Answer<std::optional<Quillbay::Services::SendRequestedResourceResult>>) override {}

    // Leaves the lists alone, so a test can still deliver an answer that arrives after the cancel.
    void CancelAllOperations() override {}
};

// The default time is one hour before the fake clan state's starting clock, 11:00 against 12:00 on
// the same day, so a message is in the past unless a test says otherwise. Fields not set here keep
// their defaults.
inline ::Nakama::ApiChannelMessage ChannelMessage(std::string id, int code, std::string sender,
                                                  std::string content,
                                                  std::string time = "2026-03-15T11:00:00Z") {
    ::Nakama::ApiChannelMessage message;
    message.messageId = std::move(id);
    message.code = code;
    message.senderId = std::move(sender);
    message.content = std::move(content);
    message.createTime = std::move(time);
    return message;
}

}  // namespace Game::Clans::Testing
