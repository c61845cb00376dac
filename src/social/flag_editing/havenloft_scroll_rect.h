#pragma once

// The scroll area of one flag part in a flag editor: the part it serves, its scroll view, whose
// content holds the choice buttons, the template the buttons are made from, and the empty
// placeholder cells that fill the area up to a least count or to the end of its last grid row.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/havenloft_types.h"

namespace Engine {
class SceneObject;
}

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

    const Engine::Ref<Engine::SceneObject>& PlaceholderTemplate() const {
        return _placeholderTemplate;
    }

    int MinButtonsCount() const { return _minButtonsCount; }

    bool FillLastRowWithPlaceholders() const { return _fillLastRowWithPlaceholders; }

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
        return std::tuple{
            Field("_type", &Self::_type),
            Field("_scroll", &Self::_scroll),
            Field("_buttonTemplate", &Self::_buttonTemplate),
            Field("_placeholderTemplate", &Self::_placeholderTemplate),
            Field("_minButtonsCount", &Self::_minButtonsCount),
            Field("_fillLastRowWithPlaceholders", &Self::_fillLastRowWithPlaceholders)};
    }

private:
    HavenloftFlagPartType _type = HavenloftFlagPartType::None;
    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    Engine::Ref<FlagConfigurationButtonBase> _buttonTemplate;
    Engine::Ref<Engine::SceneObject> _placeholderTemplate;
    int _minButtonsCount = 0;
    bool _fillLastRowWithPlaceholders = false;
};

RUNTIME_TYPE_NAME(HavenloftScrollRect, "Game.HavenloftScrollRect")

}  // namespace Game
