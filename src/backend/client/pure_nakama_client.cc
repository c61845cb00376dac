/*
 * Prepares what the base client starts with, a loaded data provider and a base address without
 * trailing slashes, and hands both to RunInternalAsync together with the configuration.
 */
#include "backend/client/pure_nakama_client.h"

#include <string>
#include <utility>

#include "host/storage/json_file_provider.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

std::shared_ptr<PureNakamaClient> PureNakamaClient::Create() {
    // std::make_shared cannot reach the private constructor, so the object is made with new inside
    // the class.
    return std::shared_ptr<PureNakamaClient>(new PureNakamaClient());
}

Runtime::Task<> PureNakamaClient::RunAsync(std::shared_ptr<NakamaClientConfig> config,
                                           Runtime::CancellationToken token) {
    if (!config) {
        throw Runtime::ArgumentNullException("config");
    }
    auto provider = std::make_shared<Halden::Storage::JsonFileProvider<NakamaClientData>>(
        FileName, Halden::Storage::RuntimeMode::Disabled, Halden::Storage::RuntimeMode::Disabled,
        Engine::FilePermissions::OwnerOnly);
    provider->LoadOrCreate();
    // A copy is trimmed, so the caller's ServerUrl stays as given; it is taken before the
    // configuration is moved away.
    std::string baseUrl = config->ServerUrl;
    while (!baseUrl.empty() && baseUrl.back() == '/') {
        baseUrl.pop_back();
    }
    co_await RunInternalAsync(std::move(config), std::move(baseUrl), std::move(provider), token);
}

}  // namespace Loomwork::Nakama
