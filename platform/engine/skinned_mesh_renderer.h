#pragma once

// A renderer of a skinned mesh: its blend shape weights (0 to 100 by convention) by index, kept
// for a front end to draw; an index never set reads 0.

#include <unordered_map>

#include "platform/engine/renderer.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    float GetBlendShapeWeight(int index) const {
        const auto found = _blendShapeWeights.find(index);
        return found != _blendShapeWeights.end() ? found->second : 0;
    }

    void SetBlendShapeWeight(int index, float weight) { _blendShapeWeights[index] = weight; }

private:
    std::unordered_map<int, float> _blendShapeWeights;
};

RUNTIME_TYPE_NAME(SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer")

}  // namespace Engine
