/*
 * Applies a pet's state, selection and locked message to the views of its card, skipping views the
 * scene did not supply. Initialize binds the pet and passes its state to SetState, which can also
 * be called alone later; selection is independent of both. While the card is enabled, clicks on
 * its button are passed on through Pressed, and disabling it ends the click subscription and the
 * message animation.
 */
#include "hero_screens/pets/pet_card.h"

#include <utility>

#include "hero_screens/pets/pet_screens_component_types.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// Switches the component and not its scene object, so the object stays active with its children.
void Show(const auto& component, bool shown) {
    if (component) {
        component->SetEnabled(shown);
    }
}

void Paint(const Engine::Ref<Engine::UI::Graphic>& graphic, const Engine::Color& color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

}  // namespace

void PetCard::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _rectTransform = std::move(views.rectTransform);
    _itemOutline = std::move(views.itemOutline);
    _itemBack = std::move(views.itemBack);
    _icon = std::move(views.icon);
    _lockIcon = std::move(views.lockIcon);
    _button = std::move(views.button);
    _lockedStateIcon = std::move(views.lockedStateIcon);
    _lockedStateIconMessage = std::move(views.lockedStateIconMessage);
}

void PetCard::SetColors(Engine::Color outline, Engine::Color back, Engine::Color selectedOutline,
                        Engine::Color selectedBack) {
    _outlineColor = outline;
    _backColor = back;
    _selectedOutlineColor = selectedOutline;
    _selectedBackColor = selectedBack;
}

void PetCard::Initialize(const GameSettings::PetContentDescriptor& descriptor, State state) {
    // The card keeps its own copy; until it has one, PetType reports None.
    _descriptor = descriptor;
    SetState(state);
    if (_icon) {
        // The icon comes from the settings' entry for this type, not from the descriptor passed
        // in. With no such entry, or an icon without an asset, the sprite is cleared so that no
        // earlier pet's picture remains.
        const GameSettings::PetContentDescriptor* content =
            GameSettings::Get().Pets().GetPetContentDescriptor(descriptor.Type());
        _icon->SetSprite(content != nullptr && content->Icon().Asset()
                             ? Engine::Ref<Engine::Sprite>(content->Icon().Asset())
                             : Engine::Ref<Engine::Sprite>());
    }
}

void PetCard::SetState(State state) {
    _state = state;
    Show(_icon, state != State::Locked);
    Show(_lockIcon, state == State::EventLocked);
    Show(_lockedStateIcon, state == State::Locked);
}

void PetCard::SetSelected(bool value) {
    _selected = value;
    Paint(_itemOutline, value ? _selectedOutlineColor : _outlineColor);
    Paint(_itemBack, value ? _selectedBackColor : _backColor);
}

void PetCard::ShowLockedStateMessage(bool value, bool /*fast*/) {
    if (_lockedStateIconMessageActive == value) {
        return;
    }
    // The flag changes before the view is looked at, so LockedStateMessageShown follows the
    // request even on a card without a message view.
    _lockedStateIconMessageActive = value;
    if (!_lockedStateIconMessage) {
        return;
    }
    // A show may still be running when the hide is asked for, or the reverse; both drive the same
    // group, so the old sequence ends first.
    _message.Kill();
    _message = value ? UIAnimationExtensions::ShowCanvasGroup(*_lockedStateIconMessage, 0,
                                                              MessageSeconds, true, false)
                     : UIAnimationExtensions::HideCanvasGroup(*_lockedStateIconMessage, 0,
                                                              MessageSeconds, true, false);
}

float PetCard::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 1;
}

void PetCard::SetAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

// The button is read at this moment, so SetViews has to come before the card is enabled.
void PetCard::OnEnable() {
    if (_button) {
        _click = _button->OnClick.Subscribe([this] {
            if (!Pressed.Empty()) {
                Pressed.Raise(*this);
            }
        });
    }
}

void PetCard::OnDisable() {
    _click.Reset();
    _message.Kill();
    if (_lockedStateIconMessage) {
        // Also ends tweens that target the message group itself, apart from the sequence held in
        // _message.
        Engine::Tweens::Kill(_lockedStateIconMessage.Get());
    }
}

RUNTIME_RECORD_CONVERSIONS(PetCard)

void RegisterPetCardComponentTypes() {
    Engine::ComponentTypes::Register<PetCard>();
}

}  // namespace Game
