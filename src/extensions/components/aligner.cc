/*
 * Aligner fills itself with copies of a template and spaces them evenly, while Area precomputes
 * the corners of a box and draws random points between them.
 */
#include "extensions/components/aligner.h"

#include "extensions/core/tarn_random.h"
#include "platform/engine/scene_file.h"

namespace Tarn {

void Aligner::Start() {
    if (!_items.empty() || !_itemTemplate || _multiplications <= 0) {
        return;
    }
    const auto copy = Engine::SceneFile::Capture(*_itemTemplate);
    _items.reserve(static_cast<std::size_t>(_multiplications));
    for (int i = 0; i < _multiplications; ++i) {
        // Instantiate returns several objects; the first is kept as the item to align.
        _items.push_back(copy->Instantiate(SceneObject()->Scene(), &Transform()).front());
    }
    Align();
}

void Aligner::Align() {
    // Four items with a margin of 2 have their middle at 1.5 and land at -3, -1, 1 and 3 along a
    // unit axis.
    const float middle = (static_cast<float>(_items.size()) - 1) / 2;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _items[i]->Transform().SetLocalPosition(_axis * _margin * (static_cast<float>(i) - middle));
    }
}

// Both getters read only these corners, so they need Awake to have run.
void Area::Awake() {
    _worldCenter = Transform().Position() + _center;
    _localMin = _center - _size / 2;
    _localMax = _center + _size / 2;
    _globalMin = _worldCenter - _size / 2;
    _globalMax = _worldCenter + _size / 2;
}

Engine::Vector3 Area::GetLocalPosition() const {
    return Random::Vector3(_localMin, _localMax);
}

Engine::Vector3 Area::GetGlobalPosition() const {
    return Random::Vector3(_globalMin, _globalMax);
}

}  // namespace Tarn
