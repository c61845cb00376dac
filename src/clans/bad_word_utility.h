#pragma once

// The profanity filter as the game uses it: texts cleaned or tested in English and in the
// language of the culture seen first in the run (both computed once, so a later change of the
// culture is not seen). A filter that has not read its lists lets every text through, with an
// error line.

#include <string>
#include <string_view>
#include <vector>

namespace Game::Clans {

class BadWordUtility {
public:
    static constexpr const char* kEnglish = "english";
    static constexpr const char* kGerman = "german";
    static constexpr const char* kSpanish = "spanish";

    [[nodiscard]] static std::string FilterBadWords(std::string_view message);
    [[nodiscard]] static bool ContainsBadWords(std::string_view message);

    // ["english"], or ["english", the culture's language].
    [[nodiscard]] static const std::vector<std::string>& GetLanguageNameBySystemCulture();
    // The filter language of a culture name; "english" for an empty or unknown one.
    [[nodiscard]] static std::string GetLanguageFromKey(std::string_view key);
};

}  // namespace Game::Clans
