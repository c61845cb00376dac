#pragma once

// Made-up player nicknames and clan names for boards and clans filled with development or
// offline data. Picks use the engine's shared random source.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Leaderboards {

class TestNamesCollection {
public:
    static const std::array<std::string_view, 100> Nicknames;
    static const std::array<std::string_view, 100> ClanNames;

    static std::string GetRandomNickname();
    static std::string GetRandomClanName();

    // At most 100 distinct names in random order; with `getMaxWithDuplicates`, whole copies of
    // the list while more than 100 remain, then distinct random ones for the rest.
    static std::vector<std::string> GetRandomNicknames(int count,
                                                       bool getMaxWithDuplicates = false);
    static std::vector<std::string> GetRandomClanNames(int count,
                                                       bool getMaxWithDuplicates = false);
};

}  // namespace Game::Leaderboards
