#pragma once

// Keys known to be downloaded, at most `size` of them: the oldest added is forgotten first, and
// adding a key that is there already does not make it younger.

#include <cstdint>
#include <deque>
#include <unordered_set>

#include "platform/content/content_key.h"

namespace Loomwork::Addressable {

class DownloadedAssetsCache {
public:
    explicit DownloadedAssetsCache(std::int32_t size);

    void Add(const Content::Key& key);

    bool Contains(const Content::Key& key) const { return _hashSet.contains(key); }

private:
    std::int32_t _size;
    std::unordered_set<Content::Key, Content::KeyHash> _hashSet;
    std::deque<Content::Key> _queue;
};

}  // namespace Loomwork::Addressable
