#pragma once

// Random clans, clanmates and public profiles for development builds, drawn from pools the
// composition fills from the game's settings (the languages with a flag, the clan sizes and
// levels, the hero's outfit, the equipment of each slot, the backpacks and the test nicknames),
// so that every clan screen can show them.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/user_profile_records.h"
#include "platform/gameserver/api_group.h"

namespace Game::Clans {

class Clan;

// What the draws pick from.
struct TestClansPools {
    int MaxPeopleInClan = 50;
    std::vector<int> ClanLevels;
    // The flag catalogue's picture names, "ww" among them.
    std::vector<std::string> Languages;
    // The hero's outfit: the item ids of each set.
    std::vector<std::vector<std::string>> OutfitSets;
    // Item ids of the six profile slots: weapon, shield, armor, helmet, cape, artifact.
    std::array<std::vector<std::string>, 6> Equipment;
    std::vector<std::string> Backpacks;
    std::vector<std::string> Nicknames;
};

class TestClansDataGenerator {
public:
    static constexpr const char* kDefaultClanName = "Awesome Clan";
    static constexpr int kMinLevel = 20;
    static constexpr int kMaxLevel = 399;

    // A uniform draw over [from, to], both included; `from` when the range is empty.
    [[nodiscard]] static int Draw(int from, int to);
    // A language with a flag other than "ww"; none when there is no other.
    [[nodiscard]] static std::optional<std::string> GetRandomLanguage(const TestClansPools& pools);
    // Clan `index`, named "{name} {index:000}"; what is not given is drawn.
    [[nodiscard]] static std::shared_ptr<Clan>
    GetRandomClan(const TestClansPools& pools, int index, std::optional<std::string> name = {},
                  std::optional<bool> isFull = {}, std::optional<int> requiredLevel = {},
                  std::optional<std::string> language = {}, std::optional<bool> isOpen = {});
    // A clan flag's data string.
    [[nodiscard]] static std::string GetRandomFlag();
    [[nodiscard]] static UserMetadata GetRandomPlayerMetadata(const TestClansPools& pools);
    // A player under a random nickname, with a flag and a profile; the location is a language.
    [[nodiscard]] static Nakama::ApiUser GetRandomUser(const TestClansPools& pools);
    // A join request (state 3), else an owner, officer or member.
    [[nodiscard]] static Nakama::ApiGroupUser GetRandomClanUser(const TestClansPools& pools,
                                                                bool isRequest);
    // Owner, officer or member (0 to 2).
    [[nodiscard]] static int GetRandomUserState();
};

}  // namespace Game::Clans
