#pragma once

// How a renderer draws, as an asset. The stand-in keeps a name and the main texture, which
// graphics sample in place of their own picture when it is set.

#include <string>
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

    const Ref<Texture2D>& MainTexture() const { return _mainTexture; }

    void SetMainTexture(Ref<Texture2D> texture) { _mainTexture = std::move(texture); }

private:
    Ref<Texture2D> _mainTexture;
};

RUNTIME_TYPE_NAME(Material, "Engine.Material")

}  // namespace Engine
