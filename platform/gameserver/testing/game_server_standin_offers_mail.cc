// The stand-in's publisher routes for offers and mail: the offers generated for the player and
// their reset, the player's letters with the read and claimed flags kept per user, the read and
// claimed reports (404 for a letter the server does not hold) and the letters' reset.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;

}  // namespace

void GameServerStandin::SetOffers(std::string offers) {
    std::lock_guard lock(_mutex);
    _offers = std::move(offers);
}

void GameServerStandin::SetLetters(std::string letters) {
    std::lock_guard lock(_mutex);
    _letters = std::move(letters);
}

std::optional<GameServerStandin::Answer>
GameServerStandin::OffersMailCall(const std::string& route, User& user, const LoggedRequest&) {
    if (route == "GET v1/offers/generate") {
        return Answer{200, _offers};
    }
    if (route == "GET v1/offers/reset") {
        return Answer{200, "{}"};
    }
    Json letters = Json::parse(_letters, nullptr, false);
    if (!letters.is_array()) {
        letters = Json::array();
    }
    if (route == "GET v1/mails/list") {
        for (Json& letter : letters) {
            if (letter.is_object()) {
                const std::string id = letter.value("id", "");
                letter["read"] = letter.value("read", false) || _readLetters[user.id].contains(id);
                letter["claimed"] =
                    letter.value("claimed", false) || _claimedLetters[user.id].contains(id);
            }
        }
        return Answer{200, letters.dump()};
    }
    if (route == "GET v1/mails/reset") {
        _readLetters.erase(user.id);
        _claimedLetters.erase(user.id);
        return Answer{200, "{}"};
    }
    const std::string prefix = "PUT v1/mails/";
    if (route.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    const std::string rest = route.substr(prefix.size());
    const std::size_t slash = rest.rfind('/');
    if (slash == std::string::npos) {
        return ErrorAnswer(404, "Not Found");
    }
    const std::string id = rest.substr(0, slash);
    const std::string report = rest.substr(slash + 1);
    bool known = false;
    for (const Json& letter : letters) {
        known = known || (letter.is_object() && letter.value("id", "") == id);
    }
    if (!known) {
        return ErrorAnswer(404, "Letter not found.");
    }
    if (report == "read") {
        _readLetters[user.id].insert(id);
        return Answer{200, "{}"};
    }
    if (report == "claimed") {
        _claimedLetters[user.id].insert(id);
        return Answer{200, "{}"};
    }
    return ErrorAnswer(404, "Not Found");
}

}  // namespace Nakama::Testing
