#pragma once

// The card of one pet: its icon on a plate coloured as selected or not, in the look of a
// selectable, locked (a marker instead of the icon) or event-locked pet (the icon with a lock),
// and a small message that a pressed locked card shows. The pet stall shows a row of them; the
// chest loot screen one for a pet reward.

#include <optional>
#include <tuple>

#include "level/pets/pet_stall.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/pet_settings.h"
#include "ui/widgets/i_loom_ui.h"

namespace Game {

class PetCard final : public Engine::Behaviour, public Loomwork::UI::ILoomUi {
public:
    using State = PetCardState;

    static constexpr float MessageSeconds = 0.2f;

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::RectTransform> rectTransform;
        Engine::Ref<Engine::UI::Graphic> itemOutline;
        Engine::Ref<Engine::UI::Graphic> itemBack;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Engine::UI::Image> lockIcon;
        Engine::Ref<Engine::UI::Button> button;
        Engine::Ref<Engine::UI::UIText> lockedStateIcon;
        Engine::Ref<Engine::UI::CanvasGroup> lockedStateIconMessage;
    };

    // Raised with the card when its button is clicked.
    Runtime::Event<PetCard&> Pressed;

    // Scene configuration, before the card wakes.
    void SetViews(Views views);

    void SetColors(Engine::Color outline, Engine::Color back, Engine::Color selectedOutline,
                   Engine::Color selectedBack);

    // Binds the pet, applies the state and shows the icon of the pet's content descriptor.
    void Initialize(const SettingsRecords::PetContentDescriptor& descriptor, State state);

    void SetState(State state);

    void SetSelected(bool value);

    // Shows or hides the locked message (animated over 0.2 s, scale included); nothing when it
    // is already so. `fast` changes nothing.
    void ShowLockedStateMessage(bool value, bool fast);

    State PetState() const { return _state; }

    CharacterPetType PetType() const {
        return _descriptor ? _descriptor->Type() : CharacterPetType::None;
    }

    bool IsSelected() const { return _selected; }

    bool LockedStateMessageShown() const { return _lockedStateIconMessageActive; }

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    const Engine::Ref<Engine::UI::Image>& LockIcon() const { return _lockIcon; }

    const Engine::Ref<Engine::UI::UIText>& LockedStateIcon() const { return _lockedStateIcon; }

    const Engine::Ref<Engine::UI::Graphic>& ItemOutline() const { return _itemOutline; }

    const Engine::Ref<Engine::UI::Graphic>& ItemBack() const { return _itemBack; }

    const Engine::Ref<Engine::UI::CanvasGroup>& LockedStateIconMessage() const {
        return _lockedStateIconMessage;
    }

    const Engine::Ref<Engine::UI::Button>& Button() const { return _button; }

    float Alpha() const override;
    void SetAlpha(float alpha) override;

    Engine::Transform& Transform() const override { return Behaviour::Transform(); }

    template <class Self = PetCard>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_rectTransform", &Self::_rectTransform),
                          Field("_itemOutline", &Self::_itemOutline),
                          Field("_itemBack", &Self::_itemBack),
                          Field("_icon", &Self::_icon),
                          Field("_lockIcon", &Self::_lockIcon),
                          Field("_button", &Self::_button),
                          Field("_outlineColor", &Self::_outlineColor),
                          Field("_backColor", &Self::_backColor),
                          Field("_selectedOutlineColor", &Self::_selectedOutlineColor),
                          Field("_selectedBackColor", &Self::_selectedBackColor),
                          Field("_lockedStateIcon", &Self::_lockedStateIcon),
                          Field("_lockedStateIconMessage", &Self::_lockedStateIconMessage)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::Graphic> _itemOutline;
    Engine::Ref<Engine::UI::Graphic> _itemBack;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _lockIcon;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Color _outlineColor{1, 1, 1, 1};
    Engine::Color _backColor{1, 1, 1, 1};
    Engine::Color _selectedOutlineColor{1, 1, 1, 1};
    Engine::Color _selectedBackColor{1, 1, 1, 1};
    Engine::Ref<Engine::UI::UIText> _lockedStateIcon;
    Engine::Ref<Engine::UI::CanvasGroup> _lockedStateIconMessage;
    std::optional<SettingsRecords::PetContentDescriptor> _descriptor;
    State _state = State::Default;
    bool _selected = false;
    bool _lockedStateIconMessageActive = false;
    Engine::Sequence _message;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(PetCard, "Game.PetCard");

// The conversions of PetCard's fields compile once, in pet_card.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PetCard);

}  // namespace Game
