#pragma once

// How a renderer draws, as an asset. The stand-in keeps a name, the shader's name, float
// properties by id and the main texture, which graphics sample in place of their own picture
// when it is set.

#include <string>
#include <unordered_map>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/texture.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Material final : public ScriptableObject {
public:
    Material() = default;

    static Ref<Material> Create(std::string name) {
        auto material = CreateInstance<Material>();
        material->SetName(std::move(name));
        return Ref<Material>(std::move(material));
    }

    // A new material with the source's name, shader, texture and values.
    static Ref<Material> Create(const Material& source) {
        auto material = CreateInstance<Material>();
        material->SetName(source.Name());
        material->_shaderName = source._shaderName;
        material->_mainTexture = source._mainTexture;
        material->_floats = source._floats;
        return Ref<Material>(std::move(material));
    }

    const std::string& ShaderName() const { return _shaderName; }

    void SetShaderName(std::string name) { _shaderName = std::move(name); }

    const Ref<Texture2D>& MainTexture() const { return _mainTexture; }

    void SetMainTexture(Ref<Texture2D> texture) { _mainTexture = std::move(texture); }

    // Float properties by their id (Shader::PropertyToID); 0 until set.
    float GetFloat(int id) const {
        const auto found = _floats.find(id);
        return found != _floats.end() ? found->second : 0.0f;
    }

    bool HasFloat(int id) const { return _floats.contains(id); }

    void SetFloat(int id, float value) { _floats[id] = value; }

private:
    std::string _shaderName;
    Ref<Texture2D> _mainTexture;
    std::unordered_map<int, float> _floats;
};

RUNTIME_TYPE_NAME(Material, "Engine.Material")

}  // namespace Engine
