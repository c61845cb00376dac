/*
 * Builds clans from server groups, copies them and turns them into text. Construction takes most
 * values at once, while the required level and the flag's pieces are worked out on first request
 * and then stored in the clan. Copies share the immutable leaderboards and filters but hold their
 * own values. The free functions accept a null clan.
 */
#include "clans/clan.h"

#include <nlohmann/json.hpp>

#include "backend/publisher/group_models.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"

namespace Game::Clans {

// An override counts when it is present, whatever its value: Open set to false closes an open
// group, and EdgeCount set to 0 is kept. The required level stays unset here until RequiredLevel()
// first reads the filters.
Clan::Clan(const Nakama::GroupModel& group, const ClanOverrides& overrides)
    : _id(group.Id)
    , _name(overrides.Name.value_or(group.Name))
    , _description(overrides.Description.value_or(group.Description))
    , _langTag(overrides.LangTag.value_or(group.LangTag))
    , _open(overrides.Open.value_or(group.Open))
    , _edgeCount(overrides.EdgeCount.value_or(group.EdgeCount))
    , _maxCount(group.MaxCount)
    , _createTime(group.CreateTime)
    , _creatorId(group.CreatorId)
    , _updateTime(group.UpdateTime)
    , _avatarUrl(overrides.AvatarUrl.value_or(group.AvatarUrl))
    , _filters(std::make_shared<const Nakama::GroupFiltersModel>(group.Filters)) {
    if (!group.Leaderboards)
        return;
    auto leaderboards = std::make_shared<ClanLeaderboards>();
    for (const auto& [id, item] : *group.Leaderboards) {
        // Skipped before the lookup below, which would create an entry for the id. If every item
        // is skipped, the clan holds an empty map rather than null, which is kept for a group
        // without leaderboards.
        if (item.Places.empty())
            continue;
        ClanLeaderboardItem& places = (*leaderboards)[id];
        for (const Nakama::GroupLeaderboardPlace& place : item.Places)
            places.Places.push_back({place.Place, place.Count});
    }
    _leaderboards = std::move(leaderboards);
}

// Written by hand so that RequiredLevelChanged stays out of it. A new field must be added here
// too, or copies will silently lose it, as the copy constructor also goes through this operator.
Clan& Clan::operator=(const Clan& other) {
    _requiredLevel = other._requiredLevel;
    _id = other._id;
    _name = other._name;
    _description = other._description;
    _langTag = other._langTag;
    _open = other._open;
    _edgeCount = other._edgeCount;
    _maxCount = other._maxCount;
    _createTime = other._createTime;
    _creatorId = other._creatorId;
    _updateTime = other._updateTime;
    _avatarUrl = other._avatarUrl;
    _leaderboards = other._leaderboards;
    _filters = other._filters;
    // Copied along with the avatar URL it was split from, so the two keep matching.
    _avatarData = other._avatarData;
    return *this;
}

// A level cleared with SetRequiredLevel() is unset again, so the next call goes back to the
// group's filter.
std::optional<int> Clan::RequiredLevel() {
    if (!_requiredLevel && _filters)
        _requiredLevel = _filters->Filter1;
    return _requiredLevel;
}

void Clan::SetRequiredLevel(std::optional<int> level) {
    _requiredLevel = level;
    RequiredLevelChanged(level);
}

void Clan::InvokeFiltersChanged() {
    // Passes the stored level as it is, without the fallback to the filter, so listeners get an
    // unset value if nothing has been stored yet.
    RequiredLevelChanged(_requiredLevel);
}

const std::vector<std::string>* Clan::AvatarData() const {
    if (_avatarUrl.empty())
        return nullptr;
    if (!_avatarData)
        _avatarData = SplitAtSpaces(_avatarUrl);
    return &*_avatarData;
}

// Used by the JSON reader: a clan cached as 12 of 50 comes back as 12 of 12, and IsFull() is true.
void Clan::ReadEdgeCount(int count) {
    _edgeCount = count;
    _maxCount = count;
}

std::optional<ClanLeaderboards> Clan::LeaderboardsValue() const {
    if (!_leaderboards)
        return std::nullopt;
    return *_leaderboards;
}

std::string Clan::ToString() const {
    std::string text = "ClanLocal: Id: " + _id + ", Name: " + _name
                       + ", Description: " + _description + ", LangTag: " + _langTag.value_or("")
                       + ", " + Runtime::Format("EdgeCount: {0}, ", _edgeCount)
                       + Runtime::Format("MaxCount: {0}, ", _maxCount) + "CreateTime: "
                       + _createTime + ", CreatorId: " + _creatorId + ", UpdateTime: " + _updateTime
                       + ", AvatarUrl: " + _avatarUrl + ", " + Runtime::Format("Open: {0}, ", _open)
                       + Runtime::Format("RequiredLevel: {0}, ",
                                         _requiredLevel ? std::to_string(*_requiredLevel) : "")
                       + "Leaderboards: ";
    if (_leaderboards) {
        bool first = true;
        for (const auto& [id, item] : *_leaderboards) {
            if (!first)
                text += ", ";
            first = false;
            text += id + ": " + Runtime::ToJsonText(item);
        }
    }
    return text;
}

bool SameClan(const Clan* a, const Clan* b) {
    if (!a || !b)
        return a == b;
    // Compares ids alone, so a renamed or otherwise updated clan is still the same clan.
    return *a == *b;
}

std::string GetMembersString(const Clan* clan) {
    if (!clan)
        return {};
    return Runtime::Format("{0} / {1}", clan->EdgeCount(), clan->MaxCount());
}

const char* GetStatusKey(const Clan* clan) {
    // No clan gives the closed key.
    return clan && clan->Open() ? "clan_opened_key" : "clan_closed_key";
}

std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = text.find(' ', start);
        // At the last piece the search result is npos, so the count is huge and substr stops at
        // the end of the text. "a  b" gives "a", "" and "b"; a trailing space gives a final empty
        // piece, as a start equal to the length is allowed.
        pieces.push_back(text.substr(start, space - start));
        if (space == std::string::npos)
            return pieces;
        start = space + 1;
    }
}

ClanMetadata ClanMetadata::FromJson(const std::string& text) {
    // Nothing is kept of the text; a broken one is still reported, as the server should not send
    // it.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return {};
    // Parsed only to find out whether it is valid; the error is logged and not passed on, so the
    // caller gets metadata either way. Blank text has already returned without a log entry.
    try {
        (void)Runtime::ParseJson(text);
    } catch (const std::exception& error) {
        Runtime::Console::Log(std::string("Failed to deserialize ClanMetadata: ") + error.what());
    }
    return {};
}

}  // namespace Game::Clans
