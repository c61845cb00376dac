#pragma once

// The account record of a session as the server gives it.

#include <string>
#include <vector>

namespace Nakama {

struct ApiUser {
    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    std::string langTag;
    std::string location;
    std::string timezone;
    // RFC 3339, empty when absent.
    std::string createTime;
    std::string googleId;
    std::string gameCenterId;
    // JSON object text only the server writes; empty when absent.
    std::string metadata;
};

struct ApiAccountDevice {
    std::string id;
};

struct ApiAccount {
    ApiUser user;
    std::string customId;
    std::vector<ApiAccountDevice> devices;
};

// The profile values a player may change; the server takes all six in one update.
struct ApiAccountUpdate {
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    std::string langTag;
    std::string location;
    std::string timezone;
};

// What the other mobile platform's game services give to prove a player's identity.
struct GameCenterIdentity {
    std::string bundleId;
    std::string playerId;
    std::string publicKeyUrl;
    std::string salt;
    std::string signature;
    std::string timestamp;
};

}  // namespace Nakama
