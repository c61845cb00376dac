#pragma once

// A flat sprite drawn at a size of its own (the tiled draw mode): the stand-in keeps the drawn
// size and whether it draws; nothing is drawn.

#include <tuple>

#include "platform/engine/renderer.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    const Vector2& Size() const { return _size; }

    void SetSize(const Vector2& size) { _size = size; }

    template <class Self = SpriteRenderer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("enabled", &Self::Enabled, &Self::SetEnabled),
                          Runtime::Field("size", &Self::_size)};
    }

private:
    Vector2 _size = Vector2::One();
};

RUNTIME_TYPE_NAME(SpriteRenderer, "Engine.SpriteRenderer")

}  // namespace Engine
