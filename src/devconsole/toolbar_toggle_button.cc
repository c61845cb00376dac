/*
 * Builds a toolbar toggle from a prefab copy and keeps references to the parts its methods work
 * on. Visibility is not stored here but read from the scene objects' active flags. Clicks reach
 * the private SetValue through the engine button's OnClick, with the event on; the public SetValue
 * in the header calls the same method with it off.
 */
#include "devconsole/toolbar_toggle_button.h"

#include <exception>

#include "devconsole/console_prefabs.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {

ToolbarToggleButton::ToolbarToggleButton() {
    ConsolePrefabCopy node(InstantiateConsolePrefab("ToolbarToggleButton"));
    _rectTransform = ConsolePrefabPart<Engine::UI::RectTransform>(*node, "");
    _background = ConsolePrefabPart<Engine::UI::Image>(*node, "");
    _button = ConsolePrefabPart<Engine::UI::Button>(*node, "");
    _colors = ConsolePrefabPart<ToolbarToggleColors>(*node, "");
    _icon = ConsolePrefabPart<Engine::UI::Image>(*node, "Icon");
    _topText = ConsolePrefabPart<Engine::UI::UIText>(*node, "TopText");
    _bottomText = ConsolePrefabPart<Engine::UI::UIText>(*node, "BottomText");
    // Comes after the last lookup. A constructor that throws does not get its destructor run, so
    // the copy stays with `node` until all parts are found; afterwards the destructor destroys it.
    node.Release();
    // The handler keeps a plain `this`, so the button must stay at one address. The deleted copy
    // operations in the header rule out moving as well.
    _button->OnClick.Add([this] {
        // A failing handler must not unwind into the input path that delivered the click.
        try {
            SetValue(!_value, true);
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    });
}

ToolbarToggleButton::~ToolbarToggleButton() {
    if (_rectTransform.IsSet()) {
        Engine::Object::Destroy(_rectTransform->SceneObject().Get());
    }
}

bool ToolbarToggleButton::Visible() const {
    return _rectTransform->SceneObject()->ActiveSelf();
}

void ToolbarToggleButton::SetVisible(bool visible) {
    _rectTransform->SceneObject()->SetActive(visible);
}

const std::string& ToolbarToggleButton::TopText() const {
    return _topText->Text();
}

ToolbarToggleButton& ToolbarToggleButton::SetTopText(std::string text) {
    // Tested before the text is moved from on the next line, after which its content is
    // unspecified.
    _topText->SceneObject()->SetActive(!text.empty());
    _topText->SetText(std::move(text));
    return *this;
}

const std::string& ToolbarToggleButton::BottomText() const {
    return _bottomText->Text();
}

ToolbarToggleButton& ToolbarToggleButton::SetBottomText(std::string text) {
    _bottomText->SceneObject()->SetActive(!text.empty());
    _bottomText->SetText(std::move(text));
    return *this;
}

const Engine::Ref<Engine::Sprite>& ToolbarToggleButton::Icon() const {
    return _icon->Sprite();
}

ToolbarToggleButton& ToolbarToggleButton::SetIcon(Engine::Ref<Engine::Sprite> icon) {
    // Read first for the same reason as in SetTopText: the reference is moved away before the flag
    // is used.
    const bool present = icon.IsSet();
    _icon->SetSprite(std::move(icon));
    _icon->SceneObject()->SetActive(present);
    return *this;
}

bool ToolbarToggleButton::TopTextVisible() const {
    return _topText->SceneObject()->ActiveSelf();
}

bool ToolbarToggleButton::BottomTextVisible() const {
    return _bottomText->SceneObject()->ActiveSelf();
}

bool ToolbarToggleButton::IconVisible() const {
    return _icon->SceneObject()->ActiveSelf();
}

const Engine::Color& ToolbarToggleButton::BackgroundColor() const {
    return _background->Color();
}

void ToolbarToggleButton::Press() {
    // Goes through the engine button instead of calling SetValue, so the handler added in the
    // constructor does the flip, raises the event and catches what it throws.
    _button->OnPointerClick(Engine::UI::PointerEventData{});
}

void ToolbarToggleButton::SetValue(bool value, bool raiseEvent) {
    // An unchanged value neither repaints nor raises. Since `_value` starts as false, a new button
    // keeps the template's background until its first change to true.
    if (value == _value) {
        return;
    }
    // Value and colour are set before the event, so handlers see the new state, and a handler that
    // throws leaves the button flipped.
    _value = value;
    _background->SetColor(_value ? _colors->colorOn : _colors->colorOff);
    if (raiseEvent) {
        ValueChanged.Raise(*this);
    }
}

}  // namespace Halden::DevConsole
