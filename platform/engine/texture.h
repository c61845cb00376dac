#pragma once

// A picture in memory, as an asset: the stand-in keeps its name and size in pixels. The engine's
// default white texture is one shared object that graphics sample when they have no picture.

#include <memory>
#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Texture2D final : public ScriptableObject {
public:
    Texture2D() = default;

    static Ref<Texture2D> Create(std::string name, int width, int height);

    // A 4 x 4 white texture named "White", one object for the whole run.
    static const Ref<Texture2D>& WhiteTexture();

    int Width() const { return _width; }

    int Height() const { return _height; }

private:
    int _width = 0;
    int _height = 0;
};

RUNTIME_TYPE_NAME(Texture2D, "Engine.Texture2D")

}  // namespace Engine
