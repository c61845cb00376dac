/*
 * Draws one selectable row and reports its presses. Initialize fills in the content, while the two
 * setters change the flags; all three end in Redraw, which applies the scheme ShownScheme picks. A
 * press only raises Click, so the listener decides whether the selection moves.
 */
#include "meta_screens/settings/localization_list_item.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void LocalizationListItem::Awake() {
    if (_button) {
        _pressed = _button->OnClick.Subscribe([this] { Click.Raise(*this); });
    }
}

void LocalizationListItem::Initialize(Runtime::CulturePtr culture, Engine::Ref<Engine::Sprite> icon,
                                      const std::string& name) {
    _culture = std::move(culture);
    if (_icon) {
        // Tested before the next line moves the sprite out, after which icon can no longer be
        // relied on.
        _icon->SceneObject()->SetActive(static_cast<bool>(icon));
        _icon->SetSprite(std::move(icon));
    }
    if (_name) {
        _name->SceneObject()->SetActive(!name.empty());
        _name->SetText(name);
    }
    Redraw();
}

void LocalizationListItem::SetIsSelected(bool value) {
    _isSelected = value;
    Redraw();
}

void LocalizationListItem::SetIsCurrent(bool value) {
    _isCurrent = value;
    Redraw();
}

const LocalizationListItem::Scheme& LocalizationListItem::ShownScheme() const {
    // Selection outranks current: a row with both flags wears the selected scheme and falls back
    // to the current one when deselected.
    if (_isSelected) {
        return _selectedScheme;
    }
    return _isCurrent ? _currentScheme : _normalSheme;
}

// Repaints everything from the scheme, so flags must be updated before the call.
void LocalizationListItem::Redraw() {
    const Scheme& scheme = ShownScheme();
    if (_background) {
        _background->SetColor(scheme.BackgroundColor);
    }
    if (_name) {
        _name->SetColor(scheme.TextColor);
    }
    if (_check) {
        _check->SetColor(scheme.CheckColor);
        _check->SceneObject()->SetActive(scheme.CheckVisible);
    }
}

RUNTIME_RECORD_CONVERSIONS(LocalizationListItem)
ENGINE_COMPONENT_TYPE(LocalizationListItem)

}  // namespace Game
