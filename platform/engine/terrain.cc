/*
 * Makes, replaces and copies height fields, and creates a terrain's own field when it is first
 * asked for.
 */
#include "platform/engine/terrain.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/data_value.h"

namespace Engine {

// The header declares _resolution before _heights, so the raised value sizes the grid: 33 gives
// 1089 zero heights, 0 gives one.
TerrainData::TerrainData(std::string name, int heightmapResolution, Vector3 size)
    : _name(std::move(name))
    , _resolution(std::max(heightmapResolution, 1))
    , _size(size)
    , _heights(static_cast<std::size_t>(_resolution) * static_cast<std::size_t>(_resolution)) {}

void TerrainData::SetHeights(std::span<const float> heights) {
    if (heights.size() != _heights.size()) {
        throw std::invalid_argument("Terrain heights of " + std::to_string(heights.size())
                                    + " values for a field of " + std::to_string(_heights.size()));
    }
    std::copy(heights.begin(), heights.end(), _heights.begin());
    // Reached only after a full copy, so a refused grid leaves the version as it was.
    ++_version;
}

std::shared_ptr<TerrainData> TerrainData::Clone(std::string name) const {
    // The version count is copied along with the heights.
    auto copy = std::make_shared<TerrainData>(*this);
    copy->_name = std::move(name);
    return copy;
}

const std::shared_ptr<TerrainData>& Terrain::Data() {
    if (!_data) {
        _data = std::make_shared<TerrainData>(_dataName, _heightmapResolution, _size);
    }
    return _data;
}

RUNTIME_RECORD_CONVERSIONS(Terrain)

}  // namespace Engine
