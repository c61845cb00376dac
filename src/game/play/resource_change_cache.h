#pragma once

// The resource changes of one resource (or currency) since the last analytics send, merged per
// placement: consecutive changes of one placement and direction become one entry, so a stream
// of pickups sends one event per placement and direction instead of one per pickup.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// The placement sent for a change whose placement is empty or blank.
inline constexpr std::string_view kUnknownPlacement = "unknown_placement";

// One merged entry: the total after its last change and the summed change.
struct ResourceState {
    std::string Source;
    int Total = 0;
    int Diff = 0;

    bool operator==(const ResourceState&) const = default;
};

class ResourceChangeCache {
public:
    // Walks back from the newest entry: an entry of the other direction (or of no change) ends
    // the search, an entry of the same direction and placement is merged into a new entry at
    // the end, entries of the same direction and another placement are passed over.
    void AddValue(int total, int diff, std::string_view placement);

    void Clear() { _cache.clear(); }

    std::span<const ResourceState> Cache() const { return _cache; }

    // The index of the entry that a change of `diff` from `source` merges into, if any.
    bool TryGetMergeableState(std::string_view source, int diff, std::size_t& index) const;

    // Both gains or both losses; a change of 0 is neither.
    static bool IsTheSameOperation(int diffA, int diffB) {
        return (diffA > 0 && diffB > 0) || (diffA < 0 && diffB < 0);
    }

private:
    std::vector<ResourceState> _cache;
};

}  // namespace Game
