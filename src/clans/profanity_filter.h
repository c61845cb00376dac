#pragma once

// The profanity filter: bad-word lists per filter language, read from the text
// assets "BadWords/<language>" (one word a line, '#' starts a comment), and a link check.
// A word matches case-insensitively and whole, between characters that are not letters or
// digits; a link is a run of non-space characters holding "://" or "www." or ending in a dot and
// two to six letters after a name. Replacing turns each match into as many '*' as it has
// characters. Main thread only.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Clans {

class ProfanityFilter {
public:
    // Reads the lists of `languages` once each (a missing list is empty) and reports ready.
    static void Load(const std::vector<std::string>& languages);
    [[nodiscard]] static bool IsReady();

    [[nodiscard]] static bool Contains(std::string_view text,
                                       const std::vector<std::string>& languages);
    [[nodiscard]] static std::string ReplaceAll(std::string_view text,
                                                const std::vector<std::string>& languages);
};

}  // namespace Game::Clans
