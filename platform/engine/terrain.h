#pragma once

// The terrain stand-in: a square height field of N x N heights in 0 to 1, indexed [row][column]
// (the row runs along z, the column along x), stretched over a size in world units from the
// terrain object's position, and the name of the material that draws it. A front end draws the
// heights; gameplay reads and writes them whole. `Version` counts the writes, so a collider or a
// view can follow the field lazily instead of rebuilding on every write.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class TerrainData {
public:
    // A flat field; a resolution below 1 is raised to 1.
    TerrainData(std::string name, int heightmapResolution, Vector3 size);

    const std::string& Name() const { return _name; }

    int HeightmapResolution() const { return _resolution; }

    const Vector3& Size() const { return _size; }

    // The heights row by row (N x N values).
    std::span<const float> Heights() const { return _heights; }

    float GetHeight(int row, int column) const { return _heights[Index(row, column)]; }

    // Replaces the whole field; a grid of another size than N x N is refused
    // (std::invalid_argument) and changes nothing.
    void SetHeights(std::span<const float> heights);

    std::uint64_t Version() const { return _version; }

    // An independent copy under another name.
    [[nodiscard]] std::shared_ptr<TerrainData> Clone(std::string name) const;

private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_resolution)
               + static_cast<std::size_t>(column);
    }

    std::string _name;
    int _resolution;
    Vector3 _size;
    std::vector<float> _heights;
    std::uint64_t _version = 0;
};

// Shows a TerrainData. Scene files give the field's name, resolution and size; the data is made
// flat from them on first use, until gameplay hands the terrain a data of its own.
class Terrain final : public Component {
public:
    const std::shared_ptr<TerrainData>& Data();

    void SetData(std::shared_ptr<TerrainData> data) { _data = std::move(data); }

    const std::string& MaterialName() const { return _materialName; }

    void SetMaterialName(std::string name) { _materialName = std::move(name); }

    template <class Self = Terrain>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_dataName", &Self::_dataName),
                          Field("_heightmapResolution", &Self::_heightmapResolution),
                          Field("_size", &Self::_size), Field("_material", &Self::_materialName)};
    }

private:
    std::string _dataName = "TerrainData";
    int _heightmapResolution = 33;
    Vector3 _size{14, 1, 14};
    std::string _materialName;
    std::shared_ptr<TerrainData> _data;
};

RUNTIME_TYPE_NAME(Terrain, "Engine.Terrain")

// The conversions of Terrain's fields compile once, in terrain.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Terrain);

}  // namespace Engine
