#pragma once

// The index of the test saves embedded in the build: collections of save names, read from the
// built-in text resource "Saves/_EmbeddedSavesRepository" on first use.
//
// The index is a text of lines, repeated per collection: the collection name, the number N of
// saves (a decimal integer), then N lines with one save name each. It ends at its end or at the
// first empty line where a collection name is expected; missing lines at the end of a list give
// empty names. Collection names are compared without regard to case, save names exactly.
//
// A count that is not an integer or is beyond kMaxSavesPerCollection fails the access with a
// format error, a collection name that repeats with an argument error; nothing is cached then,
// so every access fails the same way.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Loomwork {

class EmbeddedSavesRepository {
public:
    static constexpr const char* ResourceAssetsRoot = "Assets/Project/Resources";
    static constexpr const char* SaveAssetsRoot = "Assets/Project/Resources/Saves";
    static constexpr const char* SavesRoot = "Saves";
    static constexpr const char* RepositoryFilename = "_EmbeddedSavesRepository.txt";

    // Bounds the entries a count may ask for, so a damaged count cannot exhaust memory.
    static constexpr int kMaxSavesPerCollection = 100000;

    struct Collection {
        std::string name;
        std::vector<std::string> saves;
    };

    // Collections in the order of the index.
    using Index = std::vector<Collection>;

    static const Index& RepositoryIndex();

    static std::vector<std::string> GetCollections();

    // A missing collection is a key-not-found error.
    static const std::vector<std::string>& GetSaves(std::string_view collection);

    static bool ContainsCollection(std::string_view collection);
    static bool ContainsSave(std::string_view collection, std::string_view save);

    static Index CreateRepositoryIndex() { return LoadFromResources(); }

    // An empty index when the resource is missing or empty.
    static Index LoadFromResources();

    // Reads the index text.
    static Index Parse(std::string_view text);

private:
    static const Collection* Find(const Index& index, std::string_view collection);
};

}  // namespace Loomwork
