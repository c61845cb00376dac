#pragma once

// A clan as the game passes it around, built from the game server's group (the clan's flag is
// the group's avatar URL, its required level the group's first filter value), and its JSON form
// in the clan cache. The cached form is read back with the member limit set to the member count,
// so a clan read from the cache counts as full until the server answers again.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Nakama {
struct GroupModel;
struct GroupFiltersModel;
}  // namespace Nakama

namespace Game::Clans {

struct ClanLeaderboardPlace {
    template <class Self = ClanLeaderboardPlace>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Place", &Self::Place),
                          Runtime::Field("Count", &Self::Count)};
    }

    int Place = 0;
    // How many times the clan finished at this place.
    int Count = 0;

    bool operator==(const ClanLeaderboardPlace&) const = default;
};

struct ClanLeaderboardItem {
    template <class Self = ClanLeaderboardItem>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Places", &Self::Places)};
    }

    std::vector<ClanLeaderboardPlace> Places;

    bool operator==(const ClanLeaderboardItem&) const = default;
};

// A group's leaderboard history, by leaderboard id, as the server attaches it to a group.
using ClanLeaderboards = std::map<std::string, ClanLeaderboardItem>;

// The values a group gives unless the caller overrides them.
struct ClanOverrides {
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> LangTag;
    std::optional<bool> Open;
    std::optional<int> EdgeCount;
};

class Clan {
public:
    template <class Self = Clan>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Getter, Runtime::Property;
        return std::tuple{
            Field("RequiredLevel", &Self::_requiredLevel),
            Field("Id", &Self::_id),
            Field("Name", &Self::_name),
            Field("Description", &Self::_description),
            Getter("LangTag", &Self::LangTagValue),
            Field("Open", &Self::_open),
            Property("EdgeCount", &Self::EdgeCount, &Self::ReadEdgeCount),
            Getter("MaxCount", &Self::MaxCount),
            Field("CreateTime", &Self::_createTime),
            Field("CreatorId", &Self::_creatorId),
            Field("UpdateTime", &Self::_updateTime),
            Getter("Leaderboards", &Self::LeaderboardsValue),
            Field("AvatarUrl", &Self::_avatarUrl),
        };
    }

    // The JSON reader's empty clan.
    Clan() = default;
    // The leaderboards with places, and the filter values, come from the group.
    explicit Clan(const Nakama::GroupModel& group, const ClanOverrides& overrides = {});

    // Copies every value and the current required level; shares the leaderboards and the
    // filters; listeners stay with their clan.
    Clan(const Clan& other) { *this = other; }

    Clan& operator=(const Clan& other);

    const std::string& Id() const { return _id; }

    const std::string& Name() const { return _name; }

    const std::string& Description() const { return _description; }

    const std::optional<std::string>& LangTag() const { return _langTag; }

    bool Open() const { return _open; }

    int EdgeCount() const { return _edgeCount; }

    void SetEdgeCount(int count) { _edgeCount = count; }

    int MaxCount() const { return _maxCount; }

    const std::string& CreateTime() const { return _createTime; }

    const std::string& CreatorId() const { return _creatorId; }

    const std::string& UpdateTime() const { return _updateTime; }

    const std::string& AvatarUrl() const { return _avatarUrl; }

    // Null for a clan read from the cache or a group without leaderboards.
    const ClanLeaderboards* Leaderboards() const { return _leaderboards.get(); }

    const std::shared_ptr<const Nakama::GroupFiltersModel>& Filters() const { return _filters; }

    // The stored level, else the first filter value, which is then stored.
    std::optional<int> RequiredLevel();
    // Raises RequiredLevelChanged even for an unchanged value: the editor refreshes on it.
    void SetRequiredLevel(std::optional<int> level);
    void InvokeFiltersChanged();
    Runtime::Event<std::optional<int>> RequiredLevelChanged;

    // The flag's pieces: the avatar URL split at single spaces, empty pieces kept; null without
    // a flag.
    const std::vector<std::string>* AvatarData() const;

    bool IsFull() const { return _edgeCount >= _maxCount; }

    std::string ToString() const;

    friend bool operator==(const Clan& a, const Clan& b) { return a._id == b._id; }

private:
    void ReadEdgeCount(int count);

    // By value, so that reading the cached form leaves them unset.
    std::optional<std::string> LangTagValue() const { return _langTag; }

    std::optional<ClanLeaderboards> LeaderboardsValue() const;

    std::optional<int> _requiredLevel;
    std::string _id;
    std::string _name;
    std::string _description;
    std::optional<std::string> _langTag;
    bool _open = false;
    int _edgeCount = 0;
    int _maxCount = 0;
    std::string _createTime;
    std::string _creatorId;
    std::string _updateTime;
    std::string _avatarUrl;
    std::shared_ptr<const ClanLeaderboards> _leaderboards;
    std::shared_ptr<const Nakama::GroupFiltersModel> _filters;
    mutable std::optional<std::vector<std::string>> _avatarData;
};

// Two null clans are equal; a null and a present one are not.
[[nodiscard]] bool SameClan(const Clan* a, const Clan* b);

// "{EdgeCount} / {MaxCount}"; empty for no clan.
[[nodiscard]] std::string GetMembersString(const Clan* clan);
[[nodiscard]] const char* GetStatusKey(const Clan* clan);

// Splits at single spaces, keeping empty pieces ("" is one empty piece).
[[nodiscard]] std::vector<std::string> SplitAtSpaces(const std::string& text);

// A clan group's metadata: always the empty object.
struct ClanMetadata {
    template <class Self = ClanMetadata>
    static constexpr auto Fields() {
        return std::tuple{};
    }

    static constexpr bool IsEmpty() { return true; }

    static ClanMetadata FromJson(const std::string& text);

    static std::string ToString() { return "{}"; }
};

}  // namespace Game::Clans
