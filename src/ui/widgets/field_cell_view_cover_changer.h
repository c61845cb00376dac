#pragma once

// A board cell's cover that alternates with its position: the normal sprite on an even index
// among its siblings, the alternative on an odd one, so that a grid of an odd width reads as a
// checkerboard. Chosen once, when the cell wakes.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

class FieldCellViewCoverChanger final : public Engine::Behaviour {
public:
    // Scene configuration.
    void SetParts(Engine::Ref<Engine::Sprite> iconNormal,
                  Engine::Ref<Engine::Sprite> iconAlternative,
                  Engine::Ref<Engine::UI::Image> cover) {
        _iconNormal = std::move(iconNormal);
        _iconAlternative = std::move(iconAlternative);
        _cover = std::move(cover);
    }

    template <class Self = FieldCellViewCoverChanger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_iconNormal", &Self::_iconNormal),
                          Field("_iconAlternative", &Self::_iconAlternative),
                          Field("_cover", &Self::_cover)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Sprite> _iconNormal;
    Engine::Ref<Engine::Sprite> _iconAlternative;
    Engine::Ref<Engine::UI::Image> _cover;
};

RUNTIME_TYPE_NAME(FieldCellViewCoverChanger, "Loomwork.UI.FieldCellViewCoverChanger")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FieldCellViewCoverChanger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FieldCellViewCoverChanger);

}  // namespace Loomwork::UI
