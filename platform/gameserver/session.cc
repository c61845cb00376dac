/*
 * Builds a session from the two tokens by decoding the auth token's middle part into JSON claims.
 * Restore gives null at the first thing that does not read, and only a non-empty "uid" is
 * required; the signature is not checked here.
 */
#include "platform/gameserver/session.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/base64.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/exception.h"

namespace Nakama {

SessionPtr Session::Restore(const std::string& authToken, const std::string& refreshToken,
                            bool created) {
    const std::size_t first = authToken.find('.');
    // Searching from npos finds nothing, while npos + 1 would wrap to 0. For "a.b.c" the dots are
    // at 1 and 3, so the payload is substr(2, 1), "b".
    const std::size_t second = authToken.find('.', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos) {
        return nullptr;
    }
    std::vector<std::uint8_t> payload;
    try {
        payload = Runtime::Base64::DecodeUrl(
            std::string_view(authToken).substr(first + 1, second - first - 1));
    } catch (const Runtime::FormatException&) {
        return nullptr;
    }
    // With exceptions off, malformed JSON gives a discarded value, which the object check below
    // turns away.
    const nlohmann::json claims =
        nlohmann::json::parse(payload.begin(), payload.end(), nullptr, false);
    if (!claims.is_object()) {
        return nullptr;
    }
    const auto uid = claims.find("uid");
    if (uid == claims.end() || !uid->is_string() || uid->get<std::string>().empty()) {
        return nullptr;
    }
    std::shared_ptr<Session> session(new Session());
    session->_authToken = authToken;
    session->_refreshToken = refreshToken;
    session->_userId = uid->get<std::string>();
    if (auto usn = claims.find("usn"); usn != claims.end() && usn->is_string()) {
        session->_username = usn->get<std::string>();
    }
    if (auto exp = claims.find("exp"); exp != claims.end() && exp->is_number_integer()) {
        session->_expireTime = exp->get<std::int64_t>();
    }
    session->_created = created;
    return session;
}

bool Session::IsExpired() const {
    // The expiry second itself counts as expired; a token without "exp" does not expire here.
    return _expireTime != 0
           && Runtime::ToUnixTimeSeconds(Runtime::DateTime::UtcNow()) >= _expireTime;
}

}  // namespace Nakama
