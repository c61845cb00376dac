#include "devconsole/console_controls.h"

#include "platform/engine/scene_object.h"

namespace Halden::DevConsole {

StringInputField::StringInputField() {
    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("StringInputField");
    _rectTransform = object->AddComponent<Engine::UI::RectTransform>();
    _inputField = object->AddComponent<Engine::UI::InputField>();
}

StringInputField::~StringInputField() {
    if (_rectTransform.IsSet()) {
        Engine::Object::Destroy(_rectTransform->SceneObject().Get());
    }
}

void ConsoleButton::Press() {
    if (_interactable && IsVisibleInHierarchy() && IsInteractableInHierarchy()) {
        _click.Raise(*this);
    }
}

}  // namespace Halden::DevConsole
