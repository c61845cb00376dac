#pragma once

// The scroll area of one flag part in a flag editor: the part it serves, its scroll view, whose
// content holds the choice buttons, and the template the buttons are made from.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/havenloft_types.h"

namespace Engine::UI {
class ScrollRect;
}

namespace Game {

class FlagConfigurationButtonBase;

class HavenloftScrollRect final : public Engine::Behaviour {
public:
    HavenloftFlagPartType TypeFlags() const { return _type; }

    const Engine::Ref<Engine::UI::ScrollRect>& Scroll() const { return _scroll; }

    const Engine::Ref<FlagConfigurationButtonBase>& ButtonTemplate() const {
        return _buttonTemplate;
    }

    // Scene configuration.
    void SetParts(HavenloftFlagPartType type, Engine::Ref<Engine::UI::ScrollRect> scroll = {},
                  Engine::Ref<FlagConfigurationButtonBase> buttonTemplate = {}) {
        _type = type;
        _scroll = std::move(scroll);
        _buttonTemplate = std::move(buttonTemplate);
    }

    template <class Self = HavenloftScrollRect>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_scroll", &Self::_scroll),
                          Field("_buttonTemplate", &Self::_buttonTemplate)};
    }

private:
    HavenloftFlagPartType _type = HavenloftFlagPartType::None;
    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    Engine::Ref<FlagConfigurationButtonBase> _buttonTemplate;
};

RUNTIME_TYPE_NAME(HavenloftScrollRect, "Game.HavenloftScrollRect")

}  // namespace Game
