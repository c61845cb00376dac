/*
 * Finds listed words and links in a text and masks them with stars. Load fills one process-wide
 * store keyed by language and the searches only read it, so a language that was not loaded matches
 * nothing, while links are found without any list. Contains and ReplaceAll share one search and so
 * agree on what a match is.
 */
#include "clans/profanity_filter.h"

#include <cctype>
#include <map>
#include <optional>
#include <sstream>

#include "platform/engine/resources.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/process_resets.h"

namespace Game::Clans {

namespace {

struct ProfanityLists {
    // True after the first Load, even when no list held a word.
    bool ready = false;
    std::map<std::string, std::set<std::string>> words;
};

ProfanityLists& Lists() {
    static ProfanityLists lists;
    return lists;
}

// A reset also drops `ready`, and the next Load reads the assets again.
RUNTIME_PROCESS_RESET(Game, [] { Lists() = {}; });

// List entries and looked-up words must pass through the same folding, or the exact set lookup
// would miss them.
std::string Folded(std::string_view text) {
    return Runtime::CultureInfo::InvariantCulture()->ToLower(text);
}

// Bytes of multi-byte characters count as letters: a word is never cut inside one.
bool IsWordByte(unsigned char byte) {
    return byte >= 0x80 || std::isalnum(byte) != 0;
}

// Counts the bytes that do not continue a UTF-8 character (10xxxxxx), so "é", two bytes long,
// counts as one.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const unsigned char byte : text) {
        count += (byte & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

bool IsLink(std::string_view chunk) {
    const std::string lower = Folded(chunk);
    if (lower.find("://") != std::string::npos || lower.find("www.") != std::string::npos) {
        return true;
    }
    std::string_view trimmed = lower;
    // Closing punctuation goes first, then everything from the first slash: "ab.cde/f)," becomes
    // "ab.cde", whose ending "cde" makes it a link.
    while (!trimmed.empty() && !IsWordByte(static_cast<unsigned char>(trimmed.back()))
           && trimmed.back() != '/') {
        trimmed.remove_suffix(1);
    }
    if (const auto slash = trimmed.find('/'); slash != std::string_view::npos) {
        trimmed = trimmed.substr(0, slash);
    }
    const auto dot = trimmed.rfind('.');
    // Leaving on a dot at the start also keeps `dot - 1` below in range.
    if (dot == std::string_view::npos || dot == 0) {
        return false;
    }
    const std::string_view top = trimmed.substr(dot + 1);
    if (top.size() < 2 || top.size() > 6) {
        return false;
    }
    // The text is already folded, so a to z covers capitals too; digits fail, so "v1.25" is no
    // link.
    for (const char c : top) {
        if (c < 'a' || c > 'z') {
            return false;
        }
    }
    return IsWordByte(static_cast<unsigned char>(trimmed[dot - 1]));
}

bool IsBadWord(const std::string& folded, const std::vector<std::string>& languages) {
    const ProfanityLists& lists = Lists();
    for (const std::string& language : languages) {
        const auto found = lists.words.find(language);
        if (found != lists.words.end() && found->second.contains(folded)) {
            return true;
        }
    }
    return false;
}

// Each match's byte range, in order: links by whitespace-separated chunks, words inside the rest.
std::vector<std::pair<std::size_t, std::size_t>>
Matches(std::string_view text, const std::vector<std::string>& languages) {
    // The ranges are offsets into the original text, ascending and without overlap, which
    // ReplaceAll relies on; folded copies serve only the lookups.
    std::vector<std::pair<std::size_t, std::size_t>> matches;
    std::size_t chunkStart = 0;
    while (chunkStart < text.size()) {
        while (chunkStart < text.size()
               && std::isspace(static_cast<unsigned char>(text[chunkStart]))) {
            ++chunkStart;
        }
        std::size_t chunkEnd = chunkStart;
        while (chunkEnd < text.size()
               && !std::isspace(static_cast<unsigned char>(text[chunkEnd]))) {
            ++chunkEnd;
        }
        const std::string_view chunk = text.substr(chunkStart, chunkEnd - chunkStart);
        if (!chunk.empty() && IsLink(chunk)) {
            // The whole chunk becomes the match, punctuation included, and its words are not
            // looked up.
            matches.emplace_back(chunkStart, chunkEnd);
        } else {
            std::size_t word = chunkStart;
            while (word < chunkEnd) {
                while (word < chunkEnd && !IsWordByte(static_cast<unsigned char>(text[word]))) {
                    ++word;
                }
                std::size_t end = word;
                while (end < chunkEnd && IsWordByte(static_cast<unsigned char>(text[end]))) {
                    ++end;
                }
                // The full run of word bytes is looked up, so a listed "lass" does not match
                // inside "class". The run is empty only when the chunk ends in other characters.
                if (end > word && IsBadWord(Folded(text.substr(word, end - word)), languages)) {
                    matches.emplace_back(word, end);
                }
                word = end;
            }
        }
        chunkStart = chunkEnd;
    }
    return matches;
}

}  // namespace

void ProfanityFilter::Load(const std::vector<std::string>& languages) {
    ProfanityLists& lists = Lists();
    for (const std::string& language : languages) {
        // The entry is made below even for a missing asset, so that language is not read again
        // either.
        if (lists.words.contains(language)) {
            continue;
        }
        std::set<std::string>& words = lists.words[language];
        const std::optional<std::string> text = Engine::Resources::LoadText("BadWords/" + language);
        std::istringstream lines(text.value_or(std::string()));
        for (std::string line; std::getline(lines, line);) {
            // This also drops the '\r' that getline leaves on lines ending in CRLF, which would
            // keep the word from ever matching.
            while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
                line.pop_back();
            }
            if (!line.empty() && line.front() != '#') {
                words.insert(Folded(line));
            }
        }
    }
    lists.ready = true;
}

bool ProfanityFilter::IsReady() {
    return Lists().ready;
}

bool ProfanityFilter::Contains(std::string_view text, const std::vector<std::string>& languages) {
    return !Matches(text, languages).empty();
}

// Copies the text between matches and puts stars in their place: with "lass" listed, "a lass b"
// has the match 2 to 6 and becomes "a **** b". Without a match the text comes back unchanged.
std::string ProfanityFilter::ReplaceAll(std::string_view text,
                                        const std::vector<std::string>& languages) {
    std::string result;
    std::size_t copied = 0;
    for (const auto& [start, end] : Matches(text, languages)) {
        result.append(text.substr(copied, start - copied));
        result.append(CharacterCount(text.substr(start, end - start)), '*');
        copied = end;
    }
    result.append(text.substr(copied));
    return result;
}

}  // namespace Game::Clans
