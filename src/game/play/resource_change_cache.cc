/*
 * Merges resource changes into a short list by placement and direction. AddValue settles the
 * placement name first, then asks TryGetMergeableState for an entry to join, and appends a new one
 * otherwise. A merged entry moves to the end, so the list stays ordered by each entry's latest
 * change.
 */
#include "game/play/resource_change_cache.h"

#include <algorithm>

#include "platform/runtime/saturating_math.h"

namespace Game {
namespace {

// Empty text counts as blank too, since all_of holds on an empty range.
bool IsBlankKey(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

bool ResourceChangeCache::TryGetMergeableState(std::string_view source, int diff,
                                               std::size_t& index) const {
    // `index` is written only on a match; on false the caller's value is left as it was.
    for (std::size_t i = _cache.size(); i-- > 0;) {
        const ResourceState& state = _cache[i];
        if (!IsTheSameOperation(state.Diff, diff)) {
            return false;
        }
        if (state.Source == source) {
            index = i;
            return true;
        }
    }
    return false;
}

void ResourceChangeCache::AddValue(int total, int diff, std::string_view placement) {
    const std::string source(IsBlankKey(placement) ? kUnknownPlacement : placement);
    std::size_t index = 0;
    if (TryGetMergeableState(source, diff, index)) {
        // Saturating: a run of changes near the int range must not wrap into the other direction.
        const int merged = Runtime::SafePlus(_cache[index].Diff, diff);
        // The old sum has to be read before this erase, which shifts the later entries down.
        _cache.erase(_cache.begin() + static_cast<std::ptrdiff_t>(index));
        _cache.push_back({source, total, merged});
        return;
    }
    _cache.push_back({source, total, diff});
}

}  // namespace Game
