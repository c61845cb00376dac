/*
 * Chooses the word lists for the player's culture and passes messages to the profanity filter with
 * them. The culture's name is mapped to a filter language once, and the resulting list is kept for
 * the process and shared by cleaning and testing. Both first ask whether the filter is ready.
 */
#include "clans/bad_word_utility.h"

#include <array>
#include <optional>
#include <utility>

#include "clans/profanity_filter.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/process_resets.h"

namespace Game::Clans {

namespace {

// Searched by the whole culture name, so "pt-PT" gives "portuguese" while "pt-BR" finds no entry
// and falls back to English.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kFilterLanguages = {{
    {"ru-RU", "russian"},    {"cs-CZ", "czech"},        {"da-DK", "danish"},
    {"de-DE", "german"},     {"de-CH", "swiss-german"}, {"en-US", "english"},
    {"el-GR", "greek"},      {"es-ES", "spanish"},      {"fi-FI", "finnish"},
    {"fr-FR", "french"},     {"hi-IN", "hindi"},        {"hu-HU", "hungarian"},
    {"it-IT", "italian"},    {"ja-JP", "japanese"},     {"ko-KR", "korean"},
    {"nl-NL", "dutch"},      {"no-NO", "norwegian"},    {"pl-PL", "polish"},
    {"pt-PT", "portuguese"}, {"sv-SE", "swedish"},      {"th-TH", "thai"},
    {"tr-TR", "turkish"},    {"zh-CN", "chinese"},
}};

std::optional<std::vector<std::string>>& CachedFilterLanguages() {
    static std::optional<std::vector<std::string>> languages;
    return languages;
}

// The cache outlives any one caller, so a process reset must empty it before another culture can
// take effect.
RUNTIME_PROCESS_RESET(Game, [] { CachedFilterLanguages().reset(); });

bool FilterReadyOrLogged() {
    if (ProfanityFilter::IsReady()) {
        return true;
    }
    Runtime::Console::LogError("The profanity filter manager is not ready yet.");
    return false;
}

}  // namespace

std::string BadWordUtility::GetLanguageFromKey(std::string_view key) {
    if (key.empty()) {
        return kEnglish;
    }
    if (key.find("es-") != std::string_view::npos) {
        return kSpanish;
    }
    // Every regional German shares one list, so "de-AT" gives "german". "de-CH" is let through to
    // the table, which has its own entry for it.
    if (key.find("de-") != std::string_view::npos && key != "de-CH") {
        return kGerman;
    }
    for (const auto& [culture, language] : kFilterLanguages) {
        if (culture == key) {
            return std::string(language);
        }
    }
    return kEnglish;
}

const std::vector<std::string>& BadWordUtility::GetLanguageNameBySystemCulture() {
    std::optional<std::vector<std::string>>& languages = CachedFilterLanguages();
    if (!languages) {
        const Runtime::CulturePtr culture = Runtime::CultureInfo::CurrentCulture();
        // A missing culture or an empty name counts as "en-US", which leads to the English list
        // alone.
        const std::string name = culture && !culture->Name().empty() ? culture->Name() : "en-US";
        const std::string language = GetLanguageFromKey(name);
        // An English culture gets one entry, so the filter is not handed the same language twice.
        languages = language == kEnglish ? std::vector<std::string>{kEnglish}
                                         : std::vector<std::string>{kEnglish, language};
    }
    return *languages;
}

std::string BadWordUtility::FilterBadWords(std::string_view message) {
    if (!FilterReadyOrLogged()) {
        return std::string(message);
    }
    return ProfanityFilter::ReplaceAll(message, GetLanguageNameBySystemCulture());
}

bool BadWordUtility::ContainsBadWords(std::string_view message) {
    // An unready filter answers false before the languages are asked for, so the culture is not
    // fixed by such a call.
    return FilterReadyOrLogged()
           && ProfanityFilter::Contains(message, GetLanguageNameBySystemCulture());
}

}  // namespace Game::Clans
