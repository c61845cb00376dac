/*
 * Builds a web call's query: AddQuery stores each pair in its wire form and PathAndQuery joins the
 * pairs unchanged, so any escaping must happen when a pair is added.
 */
#include "platform/gameserver/web_request.h"

#include "platform/runtime/uri_escape.h"

namespace Nakama {

void WebRequest::AddQuery(const std::string& key, const std::string& value, bool escape) {
    if (escape) {
        query.emplace_back(Runtime::EscapeDataString(key), Runtime::EscapeDataString(value));
    } else {
        query.emplace_back(key, value);
    }
}

std::string WebRequest::PathAndQuery() const {
    std::string target = path;
    for (std::size_t i = 0; i < query.size(); ++i) {
        target += (i == 0 ? '?' : '&');
        target += query[i].first + "=" + query[i].second;
    }
    return target;
}

}  // namespace Nakama
