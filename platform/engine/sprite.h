#pragma once

// A picture to draw, as an asset: an area of a texture in pixels, and the border (left, bottom,
// right, top, in the sprite's pixels) that sliced drawing keeps unstretched. Its UV rectangles
// are fractions of the texture: the outer one covers the area, the inner one the area inside the
// border, each as (uMin, vMin, uMax, vMax); both are zero without a texture.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector4.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Sprite final : public ScriptableObject {
public:
    Sprite() = default;

    static Ref<Sprite> Create(std::string name, Engine::Rect rect) {
        return Create(std::move(name), {}, rect, {});
    }

    static Ref<Sprite> Create(std::string name, Ref<Texture2D> texture, Engine::Rect rect,
                              Vector4 border = {}) {
        auto sprite = CreateInstance<Sprite>();
        sprite->SetName(std::move(name));
        sprite->_texture = std::move(texture);
        sprite->_rect = rect;
        sprite->_border = border;
        return Ref<Sprite>(std::move(sprite));
    }

    // The picture's area in its texture, in pixels.
    const Engine::Rect& Rect() const { return _rect; }

    const Ref<Texture2D>& Texture() const { return _texture; }

    const Vector4& Border() const { return _border; }

    Vector4 OuterUV() const { return UV(_rect.XMin(), _rect.YMin(), _rect.XMax(), _rect.YMax()); }

    Vector4 InnerUV() const {
        return UV(_rect.XMin() + _border.x, _rect.YMin() + _border.y, _rect.XMax() - _border.z,
                  _rect.YMax() - _border.w);
    }

private:
    Vector4 UV(float xMin, float yMin, float xMax, float yMax) const {
        if (!_texture) {
            return {};
        }
        const auto width = static_cast<float>(_texture->Width());
        const auto height = static_cast<float>(_texture->Height());
        return {xMin / width, yMin / height, xMax / width, yMax / height};
    }

    Engine::Rect _rect;
    Ref<Texture2D> _texture;
    Vector4 _border;
};

RUNTIME_TYPE_NAME(Sprite, "Engine.Sprite")

}  // namespace Engine
