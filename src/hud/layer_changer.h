#pragma once

// Puts its object and every descendant on one render layer, when created and on each
// ChangeLayer (a display camera that sees only that layer).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LayerChanger final : public Engine::Behaviour {
public:
    void ChangeLayer();

    void SetLayer(int layer) { _layer = layer; }

    template <class Self = LayerChanger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_layer", &Self::_layer)};
    }

protected:
    void Awake() override { ChangeLayer(); }

private:
    int _layer = 0;
};

RUNTIME_TYPE_NAME(LayerChanger, "Game.LayerChanger")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LayerChanger);

}  // namespace Game
