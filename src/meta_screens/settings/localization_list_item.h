#pragma once

// One row of the language list: the language's flag and name over a background, with a check
// mark. The row wears one of three colour schemes: the selected one while highlighted, else the
// current one while it is the language in use, else the normal one. A press raises Click.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Graphic;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class LocalizationListItem final : public Engine::Behaviour {
public:
    struct Scheme {
        Engine::Color BackgroundColor{1, 1, 1, 1};
        Engine::Color TextColor{0, 0, 0, 1};
        Engine::Color CheckColor{1, 1, 1, 1};
        bool CheckVisible = false;

        template <class Self = Scheme>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("BackgroundColor", &Self::BackgroundColor),
                              Field("TextColor", &Self::TextColor),
                              Field("CheckColor", &Self::CheckColor),
                              Field("CheckVisible", &Self::CheckVisible)};
        }
    };

    Runtime::Event<LocalizationListItem&> Click;

    // The icon shows only with a sprite, the name only when not empty.
    void Initialize(Runtime::CulturePtr culture, Engine::Ref<Engine::Sprite> icon,
                    const std::string& name);

    const Runtime::CulturePtr& Culture() const { return _culture; }

    bool IsSelected() const { return _isSelected; }

    void SetIsSelected(bool value);

    bool IsCurrent() const { return _isCurrent; }

    void SetIsCurrent(bool value);

    // The scheme the row wears now.
    [[nodiscard]] const Scheme& ShownScheme() const;

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    template <class Self = LocalizationListItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_background", &Self::_background),
                          Field("_button", &Self::_button),
                          Field("_icon", &Self::_icon),
                          Field("_check", &Self::_check),
                          Field("_name", &Self::_name),
                          Field("_normalSheme", &Self::_normalSheme),
                          Field("_selectedScheme", &Self::_selectedScheme),
                          Field("_currentScheme", &Self::_currentScheme)};
    }

protected:
    void Awake() override;

private:
    void Redraw();

    Engine::Ref<Engine::UI::Graphic> _background;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _check;
    Engine::Ref<Engine::UI::UIText> _name;
    Scheme _normalSheme;
    Scheme _selectedScheme;
    Scheme _currentScheme;

    Runtime::CulturePtr _culture;
    bool _isSelected = false;
    bool _isCurrent = false;
    Runtime::ScopedSubscription _pressed;
};

RUNTIME_TYPE_NAME(LocalizationListItem, "Game.LocalizationListItem");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LocalizationListItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LocalizationListItem);

}  // namespace Game
