/*
 * Gathers the parts of one web request through setters that return the object itself, so calls can
 * be chained in any order before SendAsync. The setters send nothing, and setting the method, path
 * or body again replaces the earlier value. SendAsync is const, so the built request stays in
 * place and can be sent again.
 */
#include "backend/client/nakama_http_request.h"

#include <utility>

#include "backend/client/i_nakama_client.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

NakamaHttpRequest::NakamaHttpRequest(std::shared_ptr<INakamaClient> client)
    : _client(std::move(client)) {
    // Refused at construction, so SendAsync can use the pointer without a check.
    if (!_client) {
        throw Runtime::ArgumentNullException("client");
    }
}

NakamaHttpRequest& NakamaHttpRequest::SetMethod(std::string method) {
    _request.method = std::move(method);
    return *this;
}

NakamaHttpRequest& NakamaHttpRequest::SetPath(std::string path) {
    _request.path = std::move(path);
    return *this;
}

NakamaHttpRequest& NakamaHttpRequest::AddQuery(const std::string& key, const std::string& value,
                                               bool escape) {
    _request.AddQuery(key, value, escape);
    return *this;
}

NakamaHttpRequest& NakamaHttpRequest::SetHeader(std::string name, std::string value) {
    // A name that is already present gets its value replaced where it stands, so repeated calls do
    // not pile up duplicates and the order of the headers stays that of their first setting.
    for (auto& [existing, text] : _request.headers) {
        if (existing == name) {
            text = std::move(value);
            return *this;
        }
    }
    _request.headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

NakamaHttpRequest& NakamaHttpRequest::SetBody(std::string body) {
    _request.body = std::move(body);
    return *this;
}

Runtime::Task<std::string> NakamaHttpRequest::SendAsync(Runtime::CancellationToken token) const {
    return _client->SendHttpRequestAsync(_request, token);
}

}  // namespace Loomwork::Nakama
