#pragma once

// What the game-server client is started with; filled before the start.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/client/connection.h"
#include "backend/client/optional_logger.h"
#include "platform/runtime/enum_traits.h"

namespace Loomwork::Nakama {

// What the client does with its connection when it starts.
enum class StartupConnectionMode : std::int32_t {
    // Nothing.
    None = 0,
    // Reopens a stored session.
    Open = 1,
    // Reopens a stored session, then signs in when the connection is not open.
    Login = 2,
};

RUNTIME_TYPE_NAME(StartupConnectionMode, "Loomwork.Nakama.StartupConnectionMode")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(StartupConnectionMode);

struct NakamaClientConfig {
    // A scheme, "://" and the host, optionally with trailing '/'; "https" without a scheme.
    std::string ServerUrl;
    std::string ServerKey;
    int Port = 7350;
    // Request bodies go gzip-compressed and answers are asked for in gzip.
    bool UseGZip = true;
    // Writes the client's web traffic to the engine console, secrets replaced by "***".
    bool EnableHttpLogging = false;
    StartupConnectionMode StartupMode = StartupConnectionMode::Open;
    // Where the client and its connection log; nothing is logged without one.
    std::vector<LoggerPtr> Loggers;
    // The sign-in chain in order; the start adds the device's when it is empty.
    Connection::Authenticators Authenticators;
};

}  // namespace Loomwork::Nakama
