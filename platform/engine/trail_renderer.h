#pragma once

// A trail drawn behind a moving object (a swing's streak). The stand-in keeps whether it emits
// and how often it was cleared; nothing is drawn.

#include <tuple>

#include "platform/engine/renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class TrailRenderer final : public Renderer {
public:
    bool Emitting() const { return _emitting; }

    void SetEmitting(bool emitting) { _emitting = emitting; }

    // Removes the points drawn so far.
    void Clear() { ++_clearCount; }

    int ClearCount() const { return _clearCount; }

    template <class Self = TrailRenderer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("enabled", &Self::Enabled, &Self::SetEnabled),
                          Runtime::Field("emitting", &Self::_emitting)};
    }

private:
    bool _emitting = true;
    int _clearCount = 0;
};

RUNTIME_TYPE_NAME(TrailRenderer, "Engine.TrailRenderer")

}  // namespace Engine
