// The clan chat's side of resource requests: the configuration of what may be asked for, the
// player's own request (asked, reloaded, closed and collected) and the request messages of
// others as the server reports their progress and closure.

#include <algorithm>
#include <utility>

#include "backend/publisher/publisher_web_calls.h"
#include "clans/chat.h"
#include "clans/chat_clan_state.h"
#include "platform/runtime/enum_traits.h"
#include "resources/resource_type.h"

namespace Game::Clans {

// Copies the server's record into the chat's own form. Without metadata only the id and the closed
// flag are taken, and the other fields keep their defaults.
ResourceRequestData::ResourceRequestData(const Quillbay::Services::ResourceRequestData& data)
    : _messageId(data.MessageId)
    , _isClosed(data.IsClosed) {
    if (data.Metadata) {
        _channelId = data.Metadata->ChannelId;
        _resourceId = data.Metadata->ResourceId;
        // Held to 0 or more before it bounds the amount, because std::clamp needs an upper bound
        // that is not below the lower one. A requested -3 with an amount of 5 gives 0 of 0.
        _requestedAmount = std::max(data.Metadata->RequestedAmount, 0);
        _amount = std::clamp(data.Metadata->Amount, 0, _requestedAmount);
        _nextRequestTime = data.Metadata->NextRequestTime;
    }
}

// Asks for the configuration and keeps the one already held unless a successful answer brings at
// least one resource. The alive token is tested before any member is touched, as the answer may
// come after the chat is gone.
void Chat::UpdateResourceRequestsConfig() {
    if (!_dataProvider) {
        return;
    }
    _dataProvider->GetResourceRequestConfig(
        [this, alive = Alive()](const Status& status,
                                std::shared_ptr<Quillbay::Services::ResourceRequestConfig> config) {
            if (alive.expired() || !config || config->Resources.empty()) {
                return;
            }
            if (ValidateResultSuccessful(status)) {
                _requestConfig = std::move(config);
            }
        });
}

// Only the time counts, so a closed request still holds the player back. The moment itself is
// free: with a next time of 13:00 this is true at 12:59 and false at 13:00.
bool Chat::IsRequestOnCooldown() const {
    return _activeRequest && _activeRequest->NextRequestTime()
           && *_activeRequest->NextRequestTime() > _clan.UtcNow();
}

void Chat::RefreshActiveRequestMessage() {
    if (_activeRequest) {
        _activeRequestMessage = TryToGetRequestMessage(_activeRequest->MessageId());
    }
}

// The answer to the creation carries a status and no record, so a success goes on to
// LoadMyResourceRequest, which also takes over the callback. Without a provider or channel, or on
// a failure, the callback gets null.
void Chat::PushResourceRequest(ResourceType resource, RequestCallback callback) {
    if (!_dataProvider || !_channel) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    _dataProvider->CreateResourceRequest(_channel->id, resource,
                                         [this, alive = Alive(), callback](const Status& status) {
                                             if (alive.expired()) {
                                                 return;
                                             }
                                             if (ValidateResultSuccessful(status)) {
                                                 LoadMyResourceRequest(callback);
                                             } else if (callback) {
                                                 callback(nullptr);
                                             }
                                         });
}

// Replaces the held request with the server's; an empty record clears it, a failed call leaves it.
// The event and the callback run in either case. The pointer they get is owned by the chat and
// ends with the next replacement, so it must not be kept.
void Chat::LoadMyResourceRequest(RequestCallback callback) {
    if (!_dataProvider) {
        if (callback) {
            callback(_activeRequest.get());
        }
        return;
    }
    _dataProvider->GetMyResourceRequest(
        [this, alive = Alive(), callback](
            const Status& status, std::optional<Quillbay::Services::ResourceRequestData> data) {
            if (alive.expired()) {
                return;
            }
            if (ValidateResultSuccessful(status)) {
                _activeRequest = data && !data->IsEmpty()
                                     ? std::make_unique<ResourceRequestData>(*data)
                                     : nullptr;
                if (_activeRequest && !_history.empty()) {
                    RefreshActiveRequestMessage();
                }
            }
            ActiveResourceRequestChanged.Raise(_activeRequest.get());
            if (callback) {
                callback(_activeRequest.get());
            }
        });
}

// Closes the player's request and grants what was collected. Calls made while one is running join
// its waiting list and share its answer, so two quick calls make one server call and run both
// callbacks.
void Chat::CloseMyResourceRequest(RequestCallback callback, bool isSilent) {
    if (_closeInFlight) {
        _closeInFlight->emplace_back(std::move(callback), isSilent);
        return;
    }
    if (!_dataProvider) {
        if (callback) {
            callback(_activeRequest.get());
        }
        return;
    }
    // The list's presence marks a running call, so it is set up before the provider is asked; an
    // answer given within the call then finds it.
    _closeInFlight.emplace();
    _closeInFlight->emplace_back(std::move(callback), isSilent);
    if (_activeRequestMessage) {
        _activeRequestMessage->SetBusy(true);
    }
    // Taken now because the answer replaces the held request with a closed one. With no request
    // held it is false, and nothing is granted.
    const bool wasOpen = _activeRequest && !_activeRequest->IsClosed();
    _dataProvider->CloseMyResourceRequest(
        [this, alive = Alive(), wasOpen](
            const Status& status, std::optional<Quillbay::Services::ResourceRequestData> data) {
            if (alive.expired()) {
                return;
            }
            const bool success = ValidateResultSuccessful(status);
            if (success && data && !data->IsEmpty()) {
                auto closed = std::make_unique<ResourceRequestData>(*data);
                // The recorded ids cover a request that a reload shows as open again: wasOpen
                // would be true, but its id is already in the list and it pays nothing more.
                const bool firstCollection =
                    wasOpen
                    && std::ranges::find(_collectedRequests, closed->MessageId())
                           == _collectedRequests.end();
                const std::optional<ResourceType> type =
                    Runtime::TryParseEnum<ResourceType>(closed->ResourceId());
                // Whatever spelling the parse accepts, the id has to equal the type's exact name
                // before anything is granted.
                if (firstCollection && closed->Amount() > 0 && type
                    && Runtime::EnumName(*type) == closed->ResourceId()) {
                    _collectedRequests.push_back(closed->MessageId());
                    _clan.AddPlayerResource(*type, closed->Amount(), kPlacement);
                }
                _activeRequest = std::move(closed);
                if (!_history.empty()) {
                    RefreshActiveRequestMessage();
                }
            }
            // A success without a record still closes the request that is held, but adds no
            // resources.
            if (success && _activeRequest) {
                _activeRequest->SetClosed(true);
                if (_activeRequestMessage) {
                    _activeRequestMessage->SetClosed();
                }
            }
            if (_activeRequestMessage) {
                _activeRequestMessage->SetBusy(false);
            }
            // Moved out and reset before the callbacks run, so one that closes again starts a new
            // call and does not grow the list being walked. The event is raised once for each
            // caller that is not silent.
            const auto waiting = std::move(*_closeInFlight);
            _closeInFlight.reset();
            for (const auto& [callback, isSilent] : waiting) {
                if (!isSilent) {
                    ActiveResourceRequestChanged.Raise(_activeRequest.get());
                }
                if (callback) {
                    callback(_activeRequest.get());
                }
            }
        });
}

// Offers an amount towards someone's request and reports how much the server accepted, which may
// differ from the offer. An unknown resource, a missing provider or channel and a failed call all
// report 0.
void Chat::RespondToResourceRequest(const ResourceRequestChatMessage& request, int amount,
                                    std::function<void(int)> callback) {
    const ResourceType resource = request.ContentObject().Resource();
    if (!_dataProvider || !_channel || resource == static_cast<ResourceType>(-1)) {
        if (callback) {
            callback(0);
        }
        return;
    }
    _dataProvider->RespondToResourceRequest(
        _channel->id, request.SenderId(), resource, std::max(amount, 0),
        [this, alive = Alive(),
         callback](const Status& status,
                   std::optional<Quillbay::Services::SendRequestedResourceResult> result) {
            if (alive.expired()) {
                return;
            }
            const int accepted =
                ValidateResultSuccessful(status) && result ? std::max(result->Amount, 0) : 0;
            if (callback) {
                callback(accepted);
            }
        });
}

// Progress of the player's own request is applied in place when the id matches; another id means
// the held request is out of date and is loaded again. The message in the history is updated in
// both cases, hence the false for ignoring the player's own.
void Chat::TryToUpdateResourceRequest(const ::Nakama::ApiChannelMessage& message,
                                      const ResourceRequestMessageContent& content) {
    if (message.senderId == _clan.MyUserId()) {
        if (_activeRequest && _activeRequest->MessageId() == message.messageId) {
            _activeRequest->SetAmount(content.CollectedResourceCount());
            ActiveResourceRequestChanged.Raise(_activeRequest.get());
        } else {
            LoadMyResourceRequest({});
        }
    }
    const int collected = content.CollectedResourceCount();
    TryToUpdateRequestMessage(message.messageId, false, [collected](auto& request) {
        request.UpdateCollectedResourceCount(collected, false);
    });
}

// The player's own message is passed over, as CloseMyResourceRequest looks after it. The count is
// set to itself with the force flag, so listeners hear of a change although the number is the
// same.
void Chat::TryToCloseOthersResourceRequest(const std::string& messageId) {
    TryToUpdateRequestMessage(messageId, true, [](ResourceRequestChatMessage& request) {
        request.SetClosed();
        request.UpdateCollectedResourceCount(request.ContentObject().CollectedResourceCount(),
                                             true);
    });
}

void Chat::TryToUpdateRequestMessage(
    const std::string& messageId, bool ignoreMine,
    const std::function<void(ResourceRequestChatMessage&)>& action) {
    // This shared pointer keeps the message alive while it is taken out of the history below.
    const std::shared_ptr<ResourceRequestChatMessage> request = TryToGetRequestMessage(messageId);
    if (!request || (ignoreMine && request->IsMine())) {
        return;
    }
    // The update's count is applied first, so a request it funds leaves the history.
    action(*request);
    if (!ShouldShowResourceRequest(*request, true)) {
        // Raised while the message is still in the history, so listeners can still find its place.
        BeforeMessageRemoved.Raise(request);
        RemoveMessage(*request);
    }
}

// Null for an unknown id and also for a message of another kind, since the cast fails on it.
std::shared_ptr<ResourceRequestChatMessage>
Chat::TryToGetRequestMessage(const std::string& messageId) const {
    const auto found = std::ranges::find_if(
        _history, [&](const auto& message) { return message->MessageId() == messageId; });
    return found != _history.end() ? std::dynamic_pointer_cast<ResourceRequestChatMessage>(*found)
                                   : nullptr;
}

bool Chat::ShouldShowResourceRequest(const ResourceRequestChatMessage& message,
                                     bool bypassResourceCheck) const {
    // The clan is asked only about a real type; -1, a name that is none, counts as not known.
    const ResourceType type = message.ContentObject().Resource();
    return ResourceRequestChatMessage::ShouldShow(
        message.SenderId() == _clan.MyUserId(), message.ContentObject(),
        type != static_cast<ResourceType>(-1) && _clan.IsResourceKnown(type), bypassResourceCheck);
}

}  // namespace Game::Clans
