#pragma once

// A custom web call built step by step and sent through the client that made it, over its
// connection (INakamaClient::SendHttpRequestAsync, as the client's own type sends it).

#include <memory>
#include <string>

#include "platform/gameserver/web_request.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama {

class INakamaClient;

class NakamaHttpRequest {
public:
    explicit NakamaHttpRequest(std::shared_ptr<INakamaClient> client);

    NakamaHttpRequest& SetMethod(std::string method);
    NakamaHttpRequest& SetPath(std::string path);
    // Escapes both as URI data unless told not to.
    NakamaHttpRequest& AddQuery(const std::string& key, const std::string& value,
                                bool escape = true);
    NakamaHttpRequest& SetHeader(std::string name, std::string value);
    NakamaHttpRequest& SetBody(std::string body);

    const ::Nakama::WebRequest& Request() const { return _request; }

    // The answer's body.
    [[nodiscard]] Runtime::Task<std::string> SendAsync(Runtime::CancellationToken token = {}) const;

private:
    std::shared_ptr<INakamaClient> _client;
    ::Nakama::WebRequest _request;
};

}  // namespace Loomwork::Nakama
