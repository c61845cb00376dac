/*
 * Counts, for one socket at a time, how many handles hold each channel, so that just the last
 * leave goes to the server. Another socket starts the counts afresh.
 */
#include "backend/client/chat_channel_holds.h"

namespace Loomwork::Nakama {

bool ChatChannelHolds::IsCounted(const ::Nakama::SocketPtr& socket) const {
    // Compared while alive: a freed socket's address may come back for its successor.
    return socket && _socket.lock() == socket;
}

void ChatChannelHolds::BeforeJoin(const ::Nakama::SocketPtr& socket) {
    if (IsCounted(socket) && socket->IsConnected())
        return;
    _holds.clear();
    _socket = socket;
}

void ChatChannelHolds::Joined(const ::Nakama::SocketPtr& socket, const std::string& channelId) {
    if (!IsCounted(socket)) {
        _holds.clear();
        _socket = socket;
    }
    ++_holds[channelId];
}

bool ChatChannelHolds::Leave(const ::Nakama::SocketPtr& socket, const std::string& channelId) {
    if (!IsCounted(socket))
        return true;
    const auto found = _holds.find(channelId);
    if (found == _holds.end())
        return true;
    // With two holds, the first leave lowers the count to 1 and stays here; the second lowers it
    // to 0.
    if (--found->second > 0)
        return false;
    _holds.erase(found);
    return true;
}

}  // namespace Loomwork::Nakama
