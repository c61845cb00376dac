/*
 * Opens, fills and closes the option list and keeps the current index. The reference to the shown
 * list doubles as the open state: Show sets it, Hide clears it, and PickOption needs it set.
 * Options are never null, so the index check can read their size directly.
 */
#include "platform/engine/ui/dropdown.h"

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Engine::UI {

void Dropdown::SetOptions(std::shared_ptr<OptionList> options) {
    _options = options != nullptr ? std::move(options) : std::make_shared<OptionList>();
}

void Dropdown::Set(int value, bool notify) {
    if (value == _value) {
        return;
    }
    _value = value;
    if (notify) {
        OnValueChanged.Raise(value);
    }
}

const Ref<RectTransform>& Dropdown::Template() {
    if (!_template.IsSet()) {
        Ref<Engine::SceneObject> node = Engine::SceneObject::Create("Template", Transform());
        // Inactive, because the template just lends its rectangle to the lists made by Show.
        node->SetActive(false);
        _template = node->AddComponent<RectTransform>();
    }
    return _template;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Placement is copied at each opening, so changes to the template show in the next list, not
    // in one already open.
    const RectTransform& shape = *Template();
    Ref<Engine::SceneObject> node = Engine::SceneObject::Create("Dropdown List", Transform());
    _shownList = node->AddComponent<RectTransform>();
    _shownList->SetAnchorMin(shape.AnchorMin());
    _shownList->SetAnchorMax(shape.AnchorMax());
    _shownList->SetPivot(shape.Pivot());
    _shownList->SetSizeDelta(shape.SizeDelta());
    _shownList->SetAnchoredPosition(shape.AnchoredPosition());
    if (_listBuilder) {
        _listBuilder(*_shownList);
    }
}

void Dropdown::Hide() {
    if (_shownList.IsSet()) {
        Engine::Object::Destroy(_shownList->SceneObject().Get());
        // Cleared at once, so IsExpanded turns false here and a second Hide does nothing.
        _shownList = {};
    }
}

void Dropdown::PickOption(int index) {
    if (!IsExpanded() || index < 0 || index >= static_cast<int>(_options->size())) {
        return;
    }
    // The list is closed and the value stored before the event, so a listener reads the new index
    // and may call Show again.
    Hide();
    // A tap on an option reports it, also the current one.
    _value = index;
    OnValueChanged.Raise(index);
}

}  // namespace Engine::UI
