/*
 * Keeps a hash set for fast lookup and a queue for age, changed together so that both hold the
 * same keys.
 */
#include "content/service/downloaded_assets_cache.h"

namespace Loomwork::Addressable {

DownloadedAssetsCache::DownloadedAssetsCache(std::int32_t size) : _size(size) {
    _hashSet.reserve(static_cast<std::size_t>(size > 0 ? size : 0));
}

void DownloadedAssetsCache::Add(const Content::Key& key) {
    if (_hashSet.contains(key)) {
        return;
    }
    // With size 2 and A, B stored, adding C drops A first.
    while (!_queue.empty() && static_cast<std::int64_t>(_queue.size()) >= _size) {
        _hashSet.erase(_queue.front());
        _queue.pop_front();
    }
    _queue.push_back(key);
    _hashSet.insert(key);
}

}  // namespace Loomwork::Addressable
