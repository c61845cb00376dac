/*
 * Stateless routing of channel messages by their numeric code. HandleMessage first checks that the
 * clanmates are loaded, then either builds a chat line, passes the message on to Chat, or ignores
 * it; a null result means there is no new line to show. For membership codes it compares the
 * sender with the clan's current list before building the line, so a refresh is requested only
 * where list and message disagree. The outcome therefore depends on what the clan state holds at
 * the moment of the call.
 */
#include "clans/server_message_handler.h"

#include <exception>
#include <vector>

#include "clans/chat.h"
#include "clans/chat_clan_state.h"
#include "clans/chat_message.h"
#include "clans/clan_user.h"
#include "host/framework/dev_only_debug.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"

namespace Game::Clans {

namespace {

std::shared_ptr<::Nakama::ApiChannelMessage>
RecordOfHandler(const ::Nakama::ApiChannelMessage& message) {
    // The chat line gets its own copy, since the caller's reference need not outlive the call.
    return std::make_shared<::Nakama::ApiChannelMessage>(message);
}

// State numbers grow as rank falls: 0 is an owner, 2 a member, 3 a join request. A null user
// counts as a mismatch, so a failed lookup can be passed in directly.
bool NoRecordOrAboveOwner(const ClanUser* user) {
    return !user || static_cast<int>(user->State()) < 0;
}

// A recorded join request (3) counts as stale here, while a recorded member (2) does not.
bool NoRecordOrBelowMember(const ClanUser* user) {
    return !user || static_cast<int>(user->State()) > static_cast<int>(GroupUserState::Member);
}

}  // namespace

ServerMessageHandler::ServerMessageHandler(ChatClanState& clan, Chat& chat)
    : _clan(clan)
    , _chat(chat) {}

bool ServerMessageHandler::IsInitialized() const {
    const auto* clanmates = _clan.Clanmates();
    return clanmates && !clanmates->empty();
}

// A linear scan that skips null entries and entries without user data. The result shares
// ownership, so the user stays valid even if the list is replaced later; an unknown id gives null.
std::shared_ptr<ClanUser> ServerMessageHandler::TryGetClanmate(const std::string& userId) const {
    if (const auto* clanmates = _clan.Clanmates()) {
        for (const auto& user : *clanmates) {
            if (user && user->UserData() && user->UserData()->Id == userId) {
                return user;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<ChatMessage>
ServerMessageHandler::HandleMessage(const ::Nakama::ApiChannelMessage& message,
                                    bool notifyLiveUpdates, bool isMessageLive) {
    // This comes before the switch, so codes 1, 2 and 18 do not reach the chat either while the
    // list is missing or empty.
    if (!IsInitialized()) {
        return nullptr;
    }
    const bool isMe = message.senderId == _clan.MyUserId();
    switch (message.code) {
    case 0:
        return HandleUserMessage(message);
    case 1:
        // The content updates a request the chat already has, so no new line is returned.
        // Unreadable or invalid content is ignored silently.
        if (const auto content = ResourceRequestMessageContent::Read(message.content);
            content && content->IsValid()) {
            _chat.TryToUpdateResourceRequest(message, *content);
        }
        return nullptr;
    case 2:
        // Only the message id matters here; the content is not read.
        _chat.TryToCloseOthersResourceRequest(message.messageId);
        return nullptr;
    case 3:
    case 4:
        // A joiner already in the list needs no refresh, for instance when the list was loaded
        // after the join. The line is created either way.
        if (notifyLiveUpdates && !TryGetClanmate(message.senderId)) {
            _clan.NotifyClanmatesListShouldBeUpdated(true);
        }
        return CreateLocalizedSystemMessage(message, "clan_join_chat_key");
    case 5:
        // The reverse of joining: the list is out of date only while the leaver is still in it.
        // The player's own departure asks for no refresh.
        if (notifyLiveUpdates && !isMe && TryGetClanmate(message.senderId)) {
            _clan.NotifyClanmatesListShouldBeUpdated(true);
        }
        return CreateLocalizedSystemMessage(message, "clan_left_chat_key");
    case 6:
        // Only a live message may report the player as kicked. The player's own kick replayed from
        // history goes to the second branch and is treated like any clanmate's, so an old kick
        // cannot throw out someone who has since rejoined.
        if (isMessageLive && isMe) {
            _clan.NotifyMyselfKicked();
        } else if (notifyLiveUpdates && TryGetClanmate(message.senderId)) {
            _clan.NotifyClanmatesListShouldBeUpdated(true);
        }
        // The notifications above have already gone out, even if this returns null for a join
        // request.
        return HandleKickClanMessage(message);
    case 7:
        RefreshAfterRoleChange(message, notifyLiveUpdates, isMessageLive, &NoRecordOrAboveOwner);
        return CreateLocalizedSystemMessage(message, "clan_promote_chat_key");
    case 9:
        RefreshAfterRoleChange(message, notifyLiveUpdates, isMessageLive, &NoRecordOrBelowMember);
        return CreateLocalizedSystemMessage(message, "clan_demote_chat_key");
    case 8:
    // Known codes with nothing to show; listing them keeps them away from the error log in the
    // default branch.
    case 15:
    case 19:
        return nullptr;
    case 18:
        _chat.UpdateOnlineUsersCounter();
        return nullptr;
    default:
        Loomwork::DevOnlyDebug::LogError(
            Runtime::Format("Unknown message type. Code:  {0}", message.code));
        return nullptr;
    }
}

void ServerMessageHandler::RefreshAfterRoleChange(const ::Nakama::ApiChannelMessage& message,
                                                  bool notifyLiveUpdates, bool isMessageLive,
                                                  bool (*stale)(const ClanUser*)) {
    // The player's own live role change is reported without asking `stale`, and the refresh is
    // requested with true, where another member's change passes false.
    if (isMessageLive && message.senderId == _clan.MyUserId()) {
        _clan.NotifyMyselfRoleWasChanged();
        _clan.NotifyClanmatesListShouldBeUpdated(true);
        return;
    }
    // The temporary shared pointer lives until the end of this condition, long enough for `stale`
    // to use the raw pointer. It must not keep that pointer.
    if (notifyLiveUpdates && stale(TryGetClanmate(message.senderId).get())) {
        _clan.NotifyClanmatesListShouldBeUpdated(false);
    }
}

int ServerMessageHandler::TryParseResourceAmountFromRequest(
    const ::Nakama::ApiChannelMessage& message) {
    const auto content = ResourceRequestMessageContent::Read(message.content);
    // Only readability is checked, not IsValid, so 0 can mean either unreadable content or nothing
    // collected yet.
    return content ? content->CollectedResourceCount() : 0;
}

std::shared_ptr<ChatMessage>
ServerMessageHandler::HandleUserMessage(const ::Nakama::ApiChannelMessage& message) {
    const std::shared_ptr<ChatMessageContent> content = ChatMessageContent::Parse(message.content);
    if (!content) {
        Loomwork::DevOnlyDebug::Log("A chat message whose content shows nothing: "
                                    + message.content);
        return nullptr;
    }
    // May be null, for instance for someone who has left. A text line accepts that, but a resource
    // request below is dropped without a known sender.
    std::shared_ptr<ClanUser> sender = TryGetClanmate(message.senderId);
    if (auto text = std::dynamic_pointer_cast<TextMessageContent>(content)) {
        if (!text->IsValid()) {
            return nullptr;
        }
        return std::make_shared<TextChatMessage>(RecordOfHandler(message), std::move(sender),
                                                 std::move(text));
    }
    // The cast gives null for any content that is neither text nor a request, and such a message
    // is dropped.
    auto request = std::dynamic_pointer_cast<ResourceRequestMessageContent>(content);
    if (!request || !request->IsValid() || !sender) {
        return nullptr;
    }
    const bool isMine = message.senderId == _clan.MyUserId();
    return std::make_shared<ResourceRequestChatMessage>(RecordOfHandler(message), std::move(sender),
                                                        std::move(request), isMine);
}

std::shared_ptr<ChatMessage>
ServerMessageHandler::HandleKickClanMessage(const ::Nakama::ApiChannelMessage& message) {
    try {
        // A kick with the JoinRequest state concerns an applicant, not a member, so the chat shows
        // no line for it.
        if (SystemMessageContent::Read(message.content).State
            == std::optional<int>(static_cast<int>(GroupUserState::JoinRequest))) {
            return nullptr;
        }
    } catch (const std::exception& error) {
        // Unreadable content is logged and then falls through, so the kick line still appears.
        Runtime::Console::LogError(
            Runtime::Format("Failed to deserialize system message content. {0}", error.what()));
    }
    return CreateLocalizedSystemMessage(message, "clan_kick_chat_key");
}

std::shared_ptr<ChatMessage>
ServerMessageHandler::CreateLocalizedSystemMessage(const ::Nakama::ApiChannelMessage& message,
                                                   const char* textKey) {
    // The name is looked up in three steps: the clanmate's username, then the clan's lookup for
    // missing users, then a localized placeholder. It must be read before `sender` is moved into
    // the message, and `sender` may be null there. `textKey` is handed over as a key, while the
    // placeholder is localized here.
    std::shared_ptr<ClanUser> sender = TryGetClanmate(message.senderId);
    std::optional<std::string> name =
        sender ? ClanUser::TryGetUsername(sender->UserData().get()) : std::nullopt;
    if (!name) {
        name = _clan.TryLoadMissedUserName(message.senderId);
    }
    return std::make_shared<SystemChatMessage>(RecordOfHandler(message), std::move(sender), textKey,
                                               name ? *name
                                                    : _clan.Localize(ClanUser::kMissedUserKey));
}

}  // namespace Game::Clans
