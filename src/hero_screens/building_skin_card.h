#pragma once

// The card of a building skin in reward lists: the skin's icon from the game manager's
// buildings-view controller. A skin the controller does not know (or no controller) leaves the
// card without a sprite.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BuildingSkinCard final : public Engine::Behaviour {
public:
    void Init(const std::string& skinId);

    // The skin the last Init showed.
    const std::string& SkinId() const { return _skinId; }

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    void SetIcon(Engine::Ref<Engine::UI::Image> icon) { _icon = std::move(icon); }

    template <class Self = BuildingSkinCard>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_icon", &Self::_icon)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    std::string _skinId;
};

RUNTIME_TYPE_NAME(BuildingSkinCard, "Game.BuildingSkinCard");

// The conversions of BuildingSkinCard's fields compile once, in building_skin_card.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingSkinCard);

}  // namespace Game
