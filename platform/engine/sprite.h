#pragma once

// A picture to draw, as an asset: the stand-in keeps its name and its area in pixels.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Sprite final : public ScriptableObject {
public:
    Sprite() = default;

    static Ref<Sprite> Create(std::string name, Engine::Rect rect) {
        auto sprite = CreateInstance<Sprite>();
        sprite->SetName(std::move(name));
        sprite->_rect = rect;
        return Ref<Sprite>(std::move(sprite));
    }

    // The picture's area in its texture, in pixels.
    const Engine::Rect& Rect() const { return _rect; }

private:
    Engine::Rect _rect;
};

RUNTIME_TYPE_NAME(Sprite, "Engine.Sprite")

}  // namespace Engine
