#pragma once

// A two-state button of the dashboard's toolbar (log, frame-rate meter, overlay button, ...): a
// click flips its value and raises ValueChanged; setting the value from code never does, so code
// that mirrors a state into the button does not loop back into its handler. The background takes
// the on or off colour; the top and bottom texts and the icon show only when set. The nodes and
// colours are the built-in template "ToolbarToggleButton".

#include <functional>
#include <string>

#include "devconsole/console_contracts.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Engine::UI {
class Button;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Halden::DevConsole {

// The button's background colours, as its template "ToolbarToggleButton" gives them.
class ToolbarToggleColors final : public Engine::Component {
public:
    Engine::Color colorOn;
    Engine::Color colorOff;

    template <class Self = ToolbarToggleColors>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("colorOn", &Self::colorOn),
                          Runtime::Field("colorOff", &Self::colorOff)};
    }
};

RUNTIME_TYPE_NAME(ToolbarToggleColors, "Halden.DevConsole.ToolbarToggleColors")

class ToolbarToggleButton final : public IConsoleDashboardWidget {
public:
    ToolbarToggleButton();
    ~ToolbarToggleButton() override;
    ToolbarToggleButton(const ToolbarToggleButton&) = delete;
    ToolbarToggleButton& operator=(const ToolbarToggleButton&) = delete;

    Engine::Ref<Engine::UI::RectTransform> RectTransform() const override { return _rectTransform; }

    bool Visible() const override;
    void SetVisible(bool visible) override;

    bool Value() const { return _value; }

    ToolbarToggleButton& SetValue(bool value) {
        SetValue(value, false);
        return *this;
    }

    const std::string& TopText() const;

    ToolbarToggleButton& SetTopText(std::string text);

    const std::string& BottomText() const;

    ToolbarToggleButton& SetBottomText(std::string text);
    const Engine::Ref<Engine::Sprite>& Icon() const;
    ToolbarToggleButton& SetIcon(Engine::Ref<Engine::Sprite> icon);

    bool TopTextVisible() const;
    bool BottomTextVisible() const;
    bool IconVisible() const;
    const Engine::Color& BackgroundColor() const;

    // Raised with the button when a click changed its value.
    Runtime::Event<ToolbarToggleButton&> ValueChanged;

    // A click by the player, as the event system delivers it.
    void Press();

private:
    void SetValue(bool value, bool raiseEvent);

    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _topText;
    Engine::Ref<Engine::UI::UIText> _bottomText;
    Engine::Ref<ToolbarToggleColors> _colors;
    bool _value = false;
};

}  // namespace Halden::DevConsole
