#pragma once

// For tests of code over the services client: a client signed in to the project's own game
// server by the device sign-in, and its close at the test's end.

#include <memory>

namespace Loomwork::Loggers {
class ILogger;
}

namespace Nakama::Testing {
class GameServerStandin;
}

namespace Loomwork::Nakama {

class QuillbayServicesClient;

namespace Testing {

// Started against `server` with its keys, logging to `log`; null after a failed test assertion
// when the account did not load. The server's requests are cleared afterwards.
std::shared_ptr<QuillbayServicesClient>
SignedInServicesClient(::Nakama::Testing::GameServerStandin& server,
                       std::shared_ptr<Loggers::ILogger> log);

// Stops the client's reconnection and closes its connection, running the main thread's pending
// work so nothing waits on a closed client.
void CloseServicesClient(const std::shared_ptr<QuillbayServicesClient>& client);

}  // namespace Testing
}  // namespace Loomwork::Nakama
