#pragma once

// Values that a renderer draws over its materials' own for one material slot, without making
// copies of the materials: colours and floats by property id (Shader::PropertyToID), each
// reading as unset (a transparent black, 0) until written.

#include <unordered_map>

#include "platform/engine/color.h"

namespace Engine {

class MaterialPropertyBlock {
public:
    bool IsEmpty() const { return _colors.empty() && _floats.empty(); }

    Color GetColor(int id) const {
        const auto found = _colors.find(id);
        return found != _colors.end() ? found->second : Color{};
    }

    void SetColor(int id, const Color& value) { _colors[id] = value; }

    float GetFloat(int id) const {
        const auto found = _floats.find(id);
        return found != _floats.end() ? found->second : 0.0f;
    }

    void SetFloat(int id, float value) { _floats[id] = value; }

    void Clear() {
        _colors.clear();
        _floats.clear();
    }

private:
    std::unordered_map<int, Color> _colors;
    std::unordered_map<int, float> _floats;
};

}  // namespace Engine
