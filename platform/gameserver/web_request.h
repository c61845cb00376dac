#pragma once

// A custom web call on the game server's address, made by the callers of the server's extra
// routes: method, path, query pairs in the order added, headers and a text body. Sent with a
// session it carries the session's bearer token unless it names an authorization itself; while
// the publisher's settings are present (QBSInject) it carries their three headers.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Nakama {

struct WebRequest {
    std::string method = "GET";
    std::string path;
    // Pairs as they go on the wire: keys and values escaped already where the caller wants.
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    // None: no body.
    std::optional<std::string> body;

    // Escapes both as URI data unless told not to.
    void AddQuery(const std::string& key, const std::string& value, bool escape = true);

    // The path, then '?' and the pairs joined by '&' when there are any.
    std::string PathAndQuery() const;
};

// An answer read with its status: 2xx or 304.
struct WebResponse {
    int status = 200;
    // The "ETag" header; empty when none came.
    std::string etag;
    std::string body;
};

}  // namespace Nakama
