#pragma once

// The game's chat handles share the connection's one realtime socket, on which the server keeps
// one membership per channel: the first handle's join makes it, the last handle's leave ends it.
// A leave while another handle still holds the channel stays here, so that the other handle goes
// on hearing the channel and its own leave later is not refused.

#include <map>
#include <memory>
#include <string>

#include "platform/gameserver/socket.h"

namespace Loomwork::Nakama {

class ChatChannelHolds {
public:
    // Forgets the holds when `socket` is not the one counted, or is not connected yet: the
    // server has then no membership of it.
    void BeforeJoin(const ::Nakama::SocketPtr& socket);
    // Counts a handle that joined `channelId` on `socket`.
    void Joined(const ::Nakama::SocketPtr& socket, const std::string& channelId);
    // Drops a handle's hold; true when the leave is to reach the server: the channel's last
    // hold, or a channel or socket not counted here.
    [[nodiscard]] bool Leave(const ::Nakama::SocketPtr& socket, const std::string& channelId);

private:
    bool IsCounted(const ::Nakama::SocketPtr& socket) const;

    std::weak_ptr<::Nakama::Socket> _socket;
    std::map<std::string, int> _holds;
};

}  // namespace Loomwork::Nakama
