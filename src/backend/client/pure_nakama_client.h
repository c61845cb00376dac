#pragma once

// The plain game-server client: the base client with its own data file "nakama-service.json"
// (created readable by its owner only, since it holds the session's tokens), and the server
// address as the base of its web addresses.

#include <memory>

#include "backend/client/nakama_base_client.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama {

class PureNakamaClient final : public NakamaBaseClient {
public:
    static constexpr const char* FileName = "nakama-service.json";

    [[nodiscard]] static std::shared_ptr<PureNakamaClient> Create();

    // Loads (or creates) the data file and starts the client; see RunInternalAsync.
    [[nodiscard]] Runtime::Task<> RunAsync(std::shared_ptr<NakamaClientConfig> config,
                                           Runtime::CancellationToken token = {});

private:
    PureNakamaClient() = default;
};

RUNTIME_TYPE_NAME(PureNakamaClient, "Loomwork.Nakama.PureNakamaClient")

}  // namespace Loomwork::Nakama
