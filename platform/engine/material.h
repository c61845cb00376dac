#pragma once

// How a renderer draws, as an asset. The stand-in keeps a name, the shader's name, the main
// texture (which graphics sample in place of their own picture when it is set) and typed
// properties by id (Shader::PropertyToID): floats, integers, vectors, colours, textures and
// arrays of colours and floats, each reading as empty or 0 until set.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector4.h"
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
        material->_properties = source._properties;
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

    int GetInt(int id) const { return Get(id).intValue; }

    void SetInt(int id, int value) { _properties[id].intValue = value; }

    Vector4 GetVector(int id) const { return Get(id).vector; }

    void SetVector(int id, const Vector4& value) { _properties[id].vector = value; }

    Color GetColor(int id) const { return Get(id).color; }

    void SetColor(int id, const Color& value) { _properties[id].color = value; }

    Ref<Texture2D> GetTexture(int id) const { return Get(id).texture; }

    void SetTexture(int id, Ref<Texture2D> value) { _properties[id].texture = std::move(value); }

    std::vector<Color> GetColorArray(int id) const { return Get(id).colors; }

    void SetColorArray(int id, std::vector<Color> values) {
        _properties[id].colors = std::move(values);
    }

    std::vector<float> GetFloatArray(int id) const { return Get(id).floats; }

    // Where the texture of property `id` starts, in texture units (scrolls a rope's pattern).
    Vector2 GetTextureOffset(int id) const { return Get(id).textureOffset; }

    void SetTextureOffset(int id, const Vector2& offset) { _properties[id].textureOffset = offset; }

    void SetFloatArray(int id, std::vector<float> values) {
        _properties[id].floats = std::move(values);
    }

private:
    // The values of the other types set under one id.
    struct Property {
        int intValue = 0;
        Vector4 vector;
        Color color;
        Ref<Texture2D> texture;
        std::vector<Color> colors;
        std::vector<float> floats;
        Vector2 textureOffset;
    };

    const Property& Get(int id) const {
        static const Property kUnset;
        const auto found = _properties.find(id);
        return found != _properties.end() ? found->second : kUnset;
    }

    std::string _shaderName;
    Ref<Texture2D> _mainTexture;
    std::unordered_map<int, float> _floats;
    std::unordered_map<int, Property> _properties;
};

RUNTIME_TYPE_NAME(Material, "Engine.Material")

}  // namespace Engine
