#pragma once

// A clan's flag as the clan views show it: the colour fills the pattern layer (tinted white when
// the colour is a picture), the emblem and the border are drawn from the clan catalogue, and the
// border's foundation gives the background, which also masks the pattern layer unless the
// foundation overrides that mask. The pattern, pattern colour and emblem colour of a clan flag
// are not drawn.

#include <optional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "save/flag_data_container.h"

namespace Engine::UI {
class Image;
}

namespace Loomwork::UI {
class MaskedFillImage;
}

namespace Game::Clans {

class ClanFlag final : public Engine::Behaviour {
public:
    ClanFlag();
    ~ClanFlag() override;

    // Stores and draws the flag; a missing flag changes nothing.
    void UpdateFlag(const std::optional<FlagDataContainer>& flag);
    void UpdateFlag(const FlagDataContainer& flag);

    // The flag last drawn; none before the first.
    const std::optional<FlagDataContainer>& FlagData() const { return _flagData; }

    template <class Self = ClanFlag>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_border", &Self::_border),
                          Field("_background", &Self::_background),
                          Field("_emblem", &Self::_emblem), Field("_pattern", &Self::_pattern)};
    }

private:
    void Draw();

    Engine::Ref<Engine::UI::Image> _border;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _emblem;
    Engine::Ref<Loomwork::UI::MaskedFillImage> _pattern;
    std::optional<FlagDataContainer> _flagData;
};

RUNTIME_TYPE_NAME(ClanFlag, "Game.Clans.ClanFlag");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanFlag);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanFlag);

}  // namespace Game::Clans
