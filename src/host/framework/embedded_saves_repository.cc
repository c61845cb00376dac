/*
 * Turns a line-based text resource into a list of collections and answers lookups from it. The
 * first access loads and parses the text, and later ones use the cached index. Parsing works on
 * views into the text and copies names into the index, so the index does not depend on the text
 * afterwards. Lookups walk the list in order and share one case-insensitive name comparison with
 * the duplicate check.
 */
#include "host/framework/embedded_saves_repository.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/resources.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

// None means not loaded yet; an index without collections is a loaded result and is not read
// again.
std::optional<EmbeddedSavesRepository::Index>& CachedIndex() {
    static std::optional<EmbeddedSavesRepository::Index> index;
    return index;
}

// Folds only the letters a to z, so other bytes must match exactly and the locale plays no part.
// Sizes are compared first because std::equal reads as many characters from b as a has.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    auto fold = [](unsigned char c) {
        return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return fold(x) == fold(y);
           });
}

// Lines split at "\r\n", "\n" or "\r"; none once the text is used up.
class LineReader {
public:
    // Keeps a view only, so the text must outlive the reader and the lines it returns.
    explicit LineReader(std::string_view text) : _text(text) {}

    // An empty line is returned as an empty view, which differs from none at the end. For example,
    // "A\r\n\r\nB" gives "A", "" and "B", while "A\n" gives only "A".
    std::optional<std::string_view> Next() {
        if (_position >= _text.size()) {
            return std::nullopt;
        }
        std::size_t end = _text.find_first_of("\r\n", _position);
        if (end == std::string_view::npos) {
            std::string_view line = _text.substr(_position);
            _position = _text.size();
            return line;
        }
        std::string_view line = _text.substr(_position, end - _position);
        _position = end + 1;
        // Takes "\r\n" as one break; otherwise the "\n" would count as an extra empty line and
        // shift the names and counts that follow.
        if (_text[end] == '\r' && _position < _text.size() && _text[_position] == '\n') {
            ++_position;
        }
        return line;
    }

private:
    std::string_view _text;
    std::size_t _position = 0;
};

// Accepts spaces and tabs around the number and a leading plus. The untrimmed text goes into the
// error, so the message shows the line as it was read.
int ParseCount(std::string_view text, std::string_view collection) {
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) {
        trimmed.remove_prefix(1);
    }
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) {
        trimmed.remove_suffix(1);
    }
    // std::from_chars does not accept a plus sign, so it is removed first.
    if (!trimmed.empty() && trimmed.front() == '+') {
        trimmed.remove_prefix(1);
    }
    int count = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), count);
    // The end check rejects "12x", where parsing stops after 12. A number too big for int sets the
    // error and is reported here as well, while 100001 parses and fails the limit below.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
        throw Runtime::FormatException("The save count '" + std::string(text) + "' of collection '"
                                       + std::string(collection) + "' is not an integer.");
    }
    if (count > EmbeddedSavesRepository::kMaxSavesPerCollection) {
        throw Runtime::FormatException("The save count " + std::to_string(count)
                                       + " of collection '" + std::string(collection)
                                       + "' is too large.");
    }
    return count;
}

}  // namespace

// Also ends the life of references handed out by RepositoryIndex() and GetSaves(), since both
// point into this cache.
RUNTIME_PROCESS_RESET(Host, [] { CachedIndex().reset(); });

// Reads a name, a count and that many saves per round. "Shop\n2\nfirst\nsecond" gives one
// collection with two saves; with a count of 3 the third save is an empty name.
EmbeddedSavesRepository::Index EmbeddedSavesRepository::Parse(std::string_view text) {
    Index index;
    LineReader lines(text);
    for (;;) {
        std::optional<std::string_view> name = lines.Next();
        if (!name || name->empty()) {
            break;
        }
        // The comparison ignores case, so "shop" after "Shop" is a duplicate too; lookups could
        // only ever find the first of them.
        if (Find(index, *name) != nullptr) {
            throw Runtime::ArgumentException(
                "An item with the same key has already been added. Key: " + std::string(*name));
        }
        std::optional<std::string_view> countLine = lines.Next();
        // A name on the last line has no count line; the empty text put in its place fails as a
        // format error.
        int count = ParseCount(countLine.value_or(""), *name);
        Collection collection{std::string(*name), {}};
        for (int i = 0; i < count; ++i) {
            // Save names are taken as they stand, so an empty line within the counted ones is a
            // save and does not end the index.
            collection.saves.emplace_back(lines.Next().value_or(""));
        }
        index.push_back(std::move(collection));
    }
    return index;
}

EmbeddedSavesRepository::Index EmbeddedSavesRepository::LoadFromResources() {
    // Builds "Saves/_EmbeddedSavesRepository": the string constructor copies only the characters
    // before the last dot, as resources are named without extension.
    std::string path =
        std::string(SavesRoot) + "/"
        + std::string(RepositoryFilename, std::string_view(RepositoryFilename).rfind('.'));
    std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text || text->empty()) {
        return {};
    }
    return Parse(*text);
}

const EmbeddedSavesRepository::Index& EmbeddedSavesRepository::RepositoryIndex() {
    std::optional<Index>& index = CachedIndex();
    if (!index) {
        // Assigned only after parsing succeeds, so an exception leaves the cache unset.
        index = LoadFromResources();
    }
    return *index;
}

std::vector<std::string> EmbeddedSavesRepository::GetCollections() {
    std::vector<std::string> names;
    for (const Collection& collection : RepositoryIndex()) {
        names.push_back(collection.name);
    }
    return names;
}

// Returns a reference into the cached index, valid until a process reset clears it; copy the list
// to keep it longer.
const std::vector<std::string>& EmbeddedSavesRepository::GetSaves(std::string_view collection) {
    const Collection* found = Find(RepositoryIndex(), collection);
    if (found == nullptr) {
        throw Runtime::KeyNotFoundException("The given key '" + std::string(collection)
                                            + "' was not present in the dictionary.");
    }
    return found->saves;
}

bool EmbeddedSavesRepository::ContainsCollection(std::string_view collection) {
    return Find(RepositoryIndex(), collection) != nullptr;
}

// An unknown collection gives false here, where GetSaves would throw.
bool EmbeddedSavesRepository::ContainsSave(std::string_view collection, std::string_view save) {
    const Collection* found = Find(RepositoryIndex(), collection);
    return found != nullptr
           && std::find(found->saves.begin(), found->saves.end(), save) != found->saves.end();
}

// The pointer leads into the given index and is valid only while that index is unchanged; Parse
// merely tests it for null before adding to the list.
const EmbeddedSavesRepository::Collection*
EmbeddedSavesRepository::Find(const Index& index, std::string_view collection) {
    for (const Collection& candidate : index) {
        if (EqualsIgnoreCase(candidate.name, collection)) {
            return &candidate;
        }
    }
    return nullptr;
}

}  // namespace Loomwork
